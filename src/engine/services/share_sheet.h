#pragma once

#include <string>
#include <vector>

namespace drav {

/// Stands in for the system's share sheet: it logs and remembers what it is given.
class ShareSheet {
public:
    struct Content {
        std::string subject;
        std::string text;
        std::string file;  ///< Empty for none.
    };

    static ShareSheet& Instance();

    void Share(Content content);
    const std::vector<Content>& Shared() const { return _shared; }

private:
    std::vector<Content> _shared;
};

}  // namespace drav
