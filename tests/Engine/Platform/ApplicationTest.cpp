/*
 * Exercises the static Application interface: choosing the data folder, shortening paths for logs,
 * preparing a folder, device ids, links, quitting and environment reads. Application keeps its
 * state for the whole process, so a test that depends on it first calls the fixture's Configure
 * with a folder inside its own temporary directory. The two path tests pass settings or a path
 * plus a lookup function instead, and so never touch the real environment. Configuring also starts
 * the log file in the data folder, which is why the fixture closes it after each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>

#include "Engine/Platform/Application.h"
#include "Engine/Platform/Log.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"

namespace {

using Engine::Application;

class ApplicationTest : public ::testing::Test {
protected:
    // Google Test builds a new fixture for each test, so no two tests share this folder. TearDown
    // runs before members are destroyed, so the log is closed while this object still exists.
    Testing::TempDir dir;

    // Sets the folder and the version and leaves the other settings at their defaults. It may be
    // called again within a test, which then stands for a new run.
    void Configure(const std::filesystem::path& dataDir, std::string version = "1.2.3") {
        Application::Settings settings;
        settings.dataDir = dataDir.string();
        settings.version = std::move(version);
        Application::Configure(settings);
    }
    void TearDown() override { Engine::Log::CloseFile(); }
};

// The order is command line, the app's own variable, XDG_DATA_HOME, then HOME. The first two are
// used as they are; XDG_DATA_HOME gets the folder name appended, and HOME gets .local/share and
// the folder name.
TEST_F(ApplicationTest, DataDirComesFromTheFirstSourceThatIsSet) {
    struct Case {
        const char* name;
        std::string commandLine;
        std::map<std::string, std::string> environment;
        std::string expected;
        // The two defaults let most rows stop after the expected path; the last two rows override
        // them to show that neither name is fixed in the resolver.
        std::string folderName = "ondara";
        std::string variable = "ONDARA_DATA_DIR";
    };
    // With OTHER_DATA as the variable, the result is /o although ONDARA_DATA_DIR holds /env. The
    // relative value "rel" is passed over, so that row falls through to HOME and gives
    // /h/.local/share/ondara.
    const Case cases[] = {
        {"command line wins", "/cli", {{"ONDARA_DATA_DIR", "/env"}, {"HOME", "/home/p"}}, "/cli"},
        {"ondara variable", "", {{"ONDARA_DATA_DIR", "/env"}, {"XDG_DATA_HOME", "/xdg"}}, "/env"},
        {"xdg data home", "", {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/xdg/ondara"},
        {"home", "", {{"HOME", "/home/p"}}, "/home/p/.local/share/ondara"},
        {"empty variables are unset", "", {{"ONDARA_DATA_DIR", ""}, {"XDG_DATA_HOME", ""}, {"HOME", "/h"}},
         "/h/.local/share/ondara"},
        {"relative xdg is ignored", "", {{"XDG_DATA_HOME", "rel"}, {"HOME", "/h"}}, "/h/.local/share/ondara"},
        {"the app's own variable", "", {{"ONDARA_DATA_DIR", "/env"}, {"OTHER_DATA", "/o"}}, "/o", "other", "OTHER_DATA"},
        {"the app's own folder", "", {{"ONDARA_DATA_DIR", "/env"}, {"HOME", "/h"}}, "/h/.local/share/other", "other", ""},
    };
    for (const Case& c : cases) {
        // Answers from the row's map, so variables set on the machine cannot change the result. An
        // absent name gives nullopt while a present but blank one gives its text; the resolver has
        // to treat both as unset.
        const auto lookup = [&c](const std::string& name) -> std::optional<std::string> {
            const auto found = c.environment.find(name);
            if (found == c.environment.end()) return std::nullopt;
            return found->second;
        };
        Application::Settings settings;
        settings.dataDir = c.commandLine;
        settings.dataFolderName = c.folderName;
        settings.dataDirVariable = c.variable;
        EXPECT_EQ(Application::ResolveDataDir(settings, lookup), std::filesystem::path(c.expected)) << c.name;
    }
}

// The tilde replaces the home folder only where a whole path component ends: /home/p must not
// match the start of /home/pat. A trailing slash on the home folder makes no difference, a path
// that climbs out through ".." stays as written, and a home of "/" shortens nothing, since
// otherwise any absolute path would match.
TEST_F(ApplicationTest, LogsWriteTheHomeFolderAsTilde) {
    struct Case {
        const char* home;
        const char* path;
        const char* expected;
    };
    const Case cases[] = {
        {"/home/p", "/home/p/.local/share/ondara", "~/.local/share/ondara"},
        {"/home/p", "/home/p", "~"},
        {"/home/p/", "/home/p/save/prefs.db", "~/save/prefs.db"},
        {"/home/p", "/home/pat/save", "/home/pat/save"},
        {"/home/p", "/home/p/../q", "/home/p/../q"},
        {"/home/p", "/tmp/save", "/tmp/save"},
        {"/home/p", "save", "save"},
        {"/", "/tmp/save", "/tmp/save"},
    };
    for (const Case& c : cases) {
        // HOME is the one name answered, so the shortening cannot lean on another variable.
        const auto lookup = [&c](const std::string& name) -> std::optional<std::string> {
            return name == "HOME" ? std::optional<std::string>(c.home) : std::nullopt;
        };
        EXPECT_EQ(Application::PathForLog(c.path, lookup), c.expected) << c.home << " " << c.path;
    }
}

// Neither "a" nor "b" exists beforehand, so Configure has to create the parent folders as well.
TEST_F(ApplicationTest, ConfigureCreatesTheDataFolderAndLogsThere) {
    const std::filesystem::path data = dir / "a" / "b";
    Configure(data, "4.5.6");
    EXPECT_TRUE(std::filesystem::is_directory(data));
    EXPECT_EQ(Application::persistentDataPath(), data.string());
    EXPECT_EQ(Application::version(), "4.5.6");

    Engine::Log::Info("[Test] hello");
    // The log is still open for writing here, so the line must have reached the file by the time
    // Info returned, not only when the file is closed.
    std::ifstream log(data / Engine::Log::FILE_NAME);
    std::string line;
    ASSERT_TRUE(std::getline(log, line));
    // Compares the end alone, because the line starts with a time stamp that differs from run to
    // run.
    EXPECT_TRUE(line.ends_with(" [INFO] [Test] hello")) << line;
}

TEST_F(ApplicationTest, DeviceIdIsAVersion4UuidKeptInTheDataFolder) {
    Configure(dir / "one");
    const std::string id = Application::deviceUniqueIdentifier();
    // The third group starts with 4, the UUID version, and the fourth with 8, 9, a or b, the
    // variant bits of a random UUID. Upper-case digits would fail.
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << id;
    EXPECT_EQ(Application::deviceUniqueIdentifier(), id);

    Configure(dir / "one");  // a new run over the same folder
    EXPECT_EQ(Application::deviceUniqueIdentifier(), id);

    // The id belongs to the folder, not to the process: configuring another folder must drop the
    // id held from the first one.
    Configure(dir / "two");
    EXPECT_NE(Application::deviceUniqueIdentifier(), id);
}

TEST_F(ApplicationTest, DamagedDeviceIdFileIsReplaced) {
    // An output stream does not create folders, so this has to come before the damaged file is
    // written.
    std::filesystem::create_directories(dir / "data");
    // The temporary stream is closed at the end of the statement, so the bad text is on disk
    // before Configure runs.
    std::ofstream(dir / "data" / Application::DEVICE_ID_FILE) << "not-a-uuid";
    Configure(dir / "data");
    const std::string id = Application::deviceUniqueIdentifier();
    // A UUID in text form has 32 hex digits and 4 hyphens, 36 characters.
    EXPECT_EQ(id.size(), 36u);

    // Reads the file back to show that the new id was also stored; an id that was merely returned
    // would change on the next run.
    std::ifstream stored(dir / "data" / Application::DEVICE_ID_FILE);
    std::string text;
    stored >> text;
    EXPECT_EQ(text, id);
}

TEST_F(ApplicationTest, UnwritableDataFolderStillGivesAStableDeviceId) {
    // A regular file in the place of a parent folder makes creation fail for any user, whereas
    // permission bits would not stop root.
    std::ofstream(dir / "plain") << "x";
    // Must exist before Configure, because the error is logged during that call.
    Testing::LogCapture log;
    Configure(dir / "plain" / "data");
    EXPECT_TRUE(log.Contains(Engine::Log::Level::ERROR, "[Application] Cannot create the data folder"));

    const std::string id = Application::deviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 36u);
    // The id cannot be stored here, so the second call has to return one kept in memory.
    EXPECT_EQ(Application::deviceUniqueIdentifier(), id);
    EXPECT_TRUE(log.Contains(Engine::Log::Level::WARNING, "device id"));
}

TEST_F(ApplicationTest, OpenUrlAcceptsOnlyWebAndMailLinks) {
    Configure(dir.path());
    const struct {
        const char* url;
        bool accepted;
    } cases[] = {
        {"https://example.org/privacy", true},
        {"http://example.org", true},
        {"HTTPS://example.org", true},
        {"mailto:support@example.org?subject=Report%20with%20ID", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org", false},
        {"example.org", false},
        {"", false},
        {"https://example.org/\nsecond", false},
        {" https://example.org", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Application::OpenURL(c.url), c.accepted) << c.url;
        if (c.accepted) {
            EXPECT_EQ(Application::lastOpenedURL(), c.url);
        }
    }
    // The mailto link is the last accepted row and eight refused ones follow it, so this shows
    // that a refusal leaves the remembered link alone.
    EXPECT_EQ(Application::lastOpenedURL(), "mailto:support@example.org?subject=Report%20with%20ID");
}

TEST_F(ApplicationTest, QuitAsksTheRuntimeAndIsRememberedUntilTheNextConfiguration) {
    Configure(dir.path());
    {
        // Scoped so that the engine is gone before the flag is read again below: Quit must both
        // tell the running engine and set a flag of Application's own.
        Testing::TestEngine engine;
        EXPECT_FALSE(Application::quitRequested());
        Application::Quit();
        EXPECT_TRUE(engine.runtime().QuitRequested());
    }
    EXPECT_TRUE(Application::quitRequested());  // a front end without a runtime polls this
    // Configuring again starts a new run, so the old request must not end it at once.
    Configure(dir.path());
    EXPECT_FALSE(Application::quitRequested());
}

TEST_F(ApplicationTest, EnvironmentVariablesAreReadFromTheProcess) {
    // The last argument lets setenv overwrite a value inherited from the shell. The variable is
    // removed again below, which also gives the absent case: nullopt.
    ASSERT_EQ(setenv("ONDARA_APPLICATION_TEST", "yes", 1), 0);
    EXPECT_EQ(Application::GetEnvironmentVariable("ONDARA_APPLICATION_TEST"), "yes");
    unsetenv("ONDARA_APPLICATION_TEST");
    EXPECT_EQ(Application::GetEnvironmentVariable("ONDARA_APPLICATION_TEST"), std::nullopt);
    EXPECT_EQ(Application::platform(), "Linux");
}

}  // namespace
