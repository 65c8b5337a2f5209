#!/bin/sh
# scripts/setup against a fake package database: a package present only for
# the other architecture counts as missing, and one already present for its
# own architecture is not installed again.
set -eu

SETUP="$1"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir "$WORK/bin"

# The installed packages, one "name architecture" a line.
cat > "$WORK/bin/dpkg-query" <<'FAKE'
#!/bin/sh
name=""
for a; do name="$a"; done
case "$name" in
*:*) pattern="^${name%%:*} ${name#*:}\$" ;;
*) pattern="^$name " ;;
esac
if grep -q "$pattern" "$STATE"; then printf 'install ok installed'; else echo "no packages found matching $name" >&2; exit 1; fi
FAKE
cat > "$WORK/bin/dpkg" <<'FAKE'
#!/bin/sh
case "$1" in
--print-architecture) echo amd64 ;;
--print-foreign-architectures) echo arm64 ;;
*) exit 1 ;;
esac
FAKE
printf '#!/bin/sh\necho 0\n' > "$WORK/bin/id"
printf '#!/bin/sh\n[ "$1" = install ] && echo "$@" >> "$INSTALLED"\nexit 0\n' > "$WORK/bin/apt-get"
chmod +x "$WORK/bin/"*
export PATH="$WORK/bin:$PATH" STATE="$WORK/state" INSTALLED="$WORK/installed"

# The package list of one case of the script (its PACKAGES text, $TOOLS spelled out).
packages() {
  sed -n 's/^TOOLS="\(.*\)"/\1/p' "$SETUP"
  sed -n "/^$1)/,/;;/p" "$SETUP" | sed -n '/PACKAGES="/,/"/p' | sed 's/PACKAGES="\$TOOLS//; s/"//g'
}
# Everything the desktop needs, each for its own architecture.
state_for() {
  for p in $(packages "$1" | tr ' ' '\n'); do
    case "$p" in
    *:*) echo "${p%%:*} ${p#*:}" ;;
    fonts-*|nlohmann-json3-dev|googletest) echo "$p all" ;;
    *) echo "$p amd64" ;;
    esac
  done
}

fail() { echo "FAIL: $1" >&2; exit 1; }

# 1. All present: nothing is installed.
state_for desktop > "$STATE"; : > "$INSTALLED"
sh "$SETUP" > /dev/null
[ ! -s "$INSTALLED" ] || fail "a complete desktop set installs: $(cat "$INSTALLED")"

# 2. The arm64 set replaced two desktop packages with their arm64 builds.
state_for desktop | grep -v '^libcurl4-openssl-dev \|^libcpp-httplib-dev ' > "$STATE"
echo "libcurl4-openssl-dev arm64" >> "$STATE"
echo "libcpp-httplib-dev arm64" >> "$STATE"
: > "$INSTALLED"
sh "$SETUP" > /dev/null
for p in libcurl4-openssl-dev libcpp-httplib-dev; do
  grep -qw -- "$p" "$INSTALLED" || fail "$p for arm64 counted as the desktop's"
done
[ "$(wc -w < "$INSTALLED")" -eq 5 ] || fail "only the two are installed: $(cat "$INSTALLED")"

# 3. The arm64 set complete: nothing is installed.
state_for arm64 > "$STATE"; : > "$INSTALLED"
sh "$SETUP" arm64 > /dev/null
[ ! -s "$INSTALLED" ] || fail "a complete arm64 set installs: $(cat "$INSTALLED")"

echo "setup checks each package for its architecture"
