// Texts with colour tags, laid out in lines. The first two bytes give the wrap width and the alignment.

#include "engine/render/font.h"
#include "engine/render/text_layout.h"
#include "harness.h"
#include "tables/data/spec_fields.h"
#include "tables/data/table_file.h"

namespace drav::fuzz {
namespace {

/// Every shipped text in every language, at a few widths.
std::vector<std::string> Seeds() {
    ReadSeverData tables;
    ReadShippedTables(tables);
    std::vector<std::string> seeds;
    for (LocalizeText& row : tables.Localization) {
        ForEachField(row, [&](std::string_view name, auto& field) {
            if constexpr (std::is_same_v<std::decay_t<decltype(field)>, std::string>) {
                if (name.starts_with("Lang") && !field.empty()) seeds.push_back(std::string{"\x30\x80"} + field);
            }
        });
    }
    seeds.push_back("\x08\xff<color=#ff0000>red</color> and <color=\"#00ff0080\">green</color>");
    return seeds;
}

}  // namespace
}  // namespace drav::fuzz

DRAV_FUZZ_SEEDS(drav::fuzz::Seeds)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace drav;
    if (size < 2) return 0;
    static Font font;
    static TextLayout layout;
    const TextLayout::Style style{.fontSize = 24, .wrapWidth = data[0] * 4.0f, .alignment = data[1] / 255.0f};
    const std::string_view text = fuzz::Text(data + 2, size - 2);
    layout.Build(font, text, style);
    if (layout.Characters().size() > text.size()) fuzz::Fail("more characters than bytes");
    for (const TextLayout::Character& character : layout.Characters()) {
        if (!std::isfinite(character.pen.x) || !std::isfinite(character.pen.y)) fuzz::Fail("a character off the page");
    }
    return 0;
}
