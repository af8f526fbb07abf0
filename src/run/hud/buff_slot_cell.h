#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "foundation/sequence_ex.h"

namespace drav {

class Image;
class Text;

/// Explains a blessing for a moment. It is rented from the effect pool, so its object has an endless `VfxEffect`.
class BuffSlotCell : public Component {
public:
    void Init(const Sprite& sprite, std::string_view explanation);
    /// Rises and fades out, and then goes back to the pool.
    void DisableCell(float seconds);

    // Set by the template.
    Ref<Text> _txtExplan;
    Ref<Image> _imgIcon;
    Ref<Image> _imgCell;

private:
    std::unique_ptr<SequenceEx> _seqFadeCell;
};

}  // namespace drav
