#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Fonts/FontAsset.h"

namespace Engine {

// The current runtime's fonts: the two the renderer draws the UI with
// (regular and bold; their fallback tables are what it falls back to) and
// the fonts loaded by address. An address is the resource path of a small
// JSON record: {"name": ..., "files": [candidate paths, first found wins],
// "face": index}. Main thread only.
class FontLibrary {
public:
    // A batch load; done on a later frame. A record that cannot be read or
    // whose files are all missing is left out (and logged), not fatal.
    class LoadOperation {
    public:
        bool IsDone() const { return done; }
        // The loaded fonts in the order of the addresses, each once.
        const std::vector<FontAsset*>& Result() const { return assets; }

    private:
        friend class FontLibrary;
        std::vector<std::string> addresses;
        std::vector<FontAsset*> assets;
        bool done = false;
    };

    FontLibrary();

    // The current runtime's instance, made on first use.
    static FontLibrary& Current();

    // Reads a record by address; unset: Resources::LoadText. Tests serve their own.
    using RecordReader = std::function<std::optional<std::string>(const std::string&)>;
    void SetRecordReader(RecordReader reader) { readRecord = std::move(reader); }

    FontAsset& Regular() { return regular; }
    FontAsset& Bold() { return bold; }

    std::shared_ptr<const LoadOperation> LoadAssetsAsync(const std::vector<std::string>& addresses);

    // Reads the pending loads; the runtime's frame hook calls it.
    void Update();

private:
    FontAsset* Load(const std::string& address);

    FontAsset regular;
    FontAsset bold;
    std::deque<FontAsset> loaded;  // stable addresses: fallback tables point into it
    std::vector<std::pair<std::string, FontAsset*>> byAddress;
    std::vector<std::shared_ptr<LoadOperation>> pending;
    RecordReader readRecord;
};

}  // namespace Engine
