#pragma once

#include <string>

#include "foundation/singleton.h"
#include "tables/local_data_reader.h"

namespace drav {

/// Holds the text of the downloaded table file.
class SpecData : public Singleton<SpecData> {
public:
    /// False when the text cannot be used, so that the downloader does not keep it.
    virtual bool SetData(int version, std::string text) {
        _version = version;
        _specData = std::move(text);
        return true;
    }

    const std::string& GetSpecData() const { return _specData; }
    int Version() const { return _version; }

private:
    std::string _specData;
    int _version = 0;
};

/// The game's holder, which fills the tables from the text.
class SeverSpecData : public SpecData {
public:
    bool SetData(int version, std::string text) override {
        return LocalDataReader::ReadServerData(text) && SpecData::SetData(version, std::move(text));
    }
};

}  // namespace drav
