#pragma once

#include <string>

#include "foundation/singleton.h"
#include "tables/spec_data.h"

namespace drav {

struct HttpResponse;
}  // namespace drav

namespace drav::Velmora {

/// Fetches the table file from the content server, once for each version, and keeps it in the preferences.
class DataDownloader : public ServiceSingleton<DataDownloader> {
public:
    /// Hands `holder` the file of the version that the server announced. A cached one is reported before this returns.
    /// A file that the holder cannot read is never kept.
    void BeginDownloadSpecData(SpecData* holder, Callback<bool> callback);

    /// Hands `holder` the file that was stored last, whatever its version.
    void LoadLocalSpecData(SpecData* holder);

private:
    struct DownloadExtraData {
        Callback<bool> _callback;
        std::string _fileName;
        int _version;
        Ref<SpecData> _holder;
    };

    static bool Store(const HttpResponse& response, const DownloadExtraData& download);
};

}  // namespace drav::Velmora
