/*
 * Shows an icon with its explanation, then lifts and fades the cell and gives it back to the
 * effect pool. Init has to run on each use, because a returned cell is still transparent.
 */
#include "run/hud/buff_slot_cell.h"

#include "combat/feedback/vfx_effect.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"

namespace drav {

void BuffSlotCell::Init(const Sprite& sprite, std::string_view explanation) {
    _imgIcon->sprite = sprite;
    _txtExplan->SetText(explanation);
    // Undoes the fade of the previous use.
    _txtExplan->color = _imgIcon->color = _imgCell->color = WHITE;
}

void BuffSlotCell::DisableCell(float seconds) {
    constexpr float RISE = 30;
    // Built anew each time, since both its place and its length differ from one use to the next.
    _seqFadeCell = SequenceEx::Create();
    // The fades are joined to this move, so all four run together: a cell at y -82 ends at -52.
    _seqFadeCell->Append(Tweens::LocalMoveY(Self(), Self().LocalPosition().y + RISE, seconds));
    _seqFadeCell->Join(Tweens::Fade(*_txtExplan, 0, seconds));
    _seqFadeCell->Join(Tweens::Fade(*_imgIcon, 0, seconds));
    _seqFadeCell->Join(Tweens::Fade(*_imgCell, 0, seconds));
    _seqFadeCell->OnComplete({this, [this] {
                                  // The pool takes back the effect component, not this cell.
                                  Ref<VfxEffect> pooled = Self().Get<VfxEffect>();
                                  EffectPool::Dismiss(pooled);
                              }});
    _seqFadeCell->Play();
}

}  // namespace drav
