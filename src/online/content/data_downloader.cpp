/*
 * Fetches the table file of the version held in GameClientInfo, hands its text to the holder and
 * keeps it in the preferences. BeginDownloadSpecData tries the cached copy first and goes to the
 * content server when that is missing or refused; Store then checks, applies and saves the answer.
 * LoadLocalSpecData works without the network, from the file saved last.
 */
#include "online/content/data_downloader.h"

#include "engine/net/http.h"
#include "engine/storage/preferences.h"
#include "online/client/game_client_info.h"
#include "online/client/game_server_info.h"

namespace drav::Velmora {
namespace {

constexpr std::string_view LAST_FILE_KEY = "LastSpecDataName";
constexpr int UNKNOWN_VERSION = 9999;

/// Also the key that the file is cached under.
std::string FileName(int64_t version) {
    // Project "p1" and version 12 give "p1-spec-12.json".
    return fmt::format("{0}-spec-{1}.json", GameServerInfo::Instance()->GetProjectID(), version);
}

}  // namespace

void DataDownloader::BeginDownloadSpecData(SpecData* holder, Callback<bool> callback) {
    const int version = GameClientInfo::Instance()->SpecVersion;
    const std::string fileName = FileName(version);
    if (Prefs().Has(fileName)) {
        if (holder->SetData(version, Prefs().GetString(fileName))) return callback(true);
        Prefs().Delete(fileName);
    }

    // Version 12 clears the file of version 11. The subtraction is done in 64 bits, since it would
    // overflow an int at its lowest value.
    Prefs().Delete(FileName(int64_t{version} - 1));
    const DownloadExtraData download{std::move(callback), fileName, version, holder};
    Http::Send({.url = GameServerInfo::Instance()->GetCDNAddress() + fileName}, this,
               [download](const HttpResponse& response) { download._callback(Store(response, download)); });
}

void DataDownloader::LoadLocalSpecData(SpecData* holder) {
    // Two lookups: LAST_FILE_KEY holds a file's name, and that name is the key of its text.
    holder->SetData(UNKNOWN_VERSION, Prefs().GetString(Prefs().GetString(LAST_FILE_KEY)));
}

bool DataDownloader::Store(const HttpResponse& response, const DownloadExtraData& download) {
    const std::string& fileName = download._fileName;
    if (!response.IsSuccess()) {
        Log::Error("Download error.");
        Log::Error("{}", response.message);
        return false;
    }
    if (response.body.empty()) {
        Log::Error("Download data is empty.");
        Log::Error("GET {}", fileName);
        return false;
    }
    // The holder tries the text before it is saved, so a file it refuses does not enter the cache.
    if (!download._holder || !download._holder->SetData(download._version, response.body)) return false;

    Prefs().SetString(LAST_FILE_KEY, fileName);
    Prefs().SetString(fileName, response.body);
    if (!Prefs().Save()) {
        // Kept, it would hold back every later save of the store, and the player's settings with them. It can be
        // fetched again; they cannot.
        Log::Warning("The table file {} finds no room on the device, and is fetched again at the next start", fileName);
        Prefs().Delete(fileName);
        Prefs().Delete(LAST_FILE_KEY);
        Prefs().Save();
    }
    // True even when the save failed, because the holder already has the data for this run.
    return true;
}

}  // namespace drav::Velmora
