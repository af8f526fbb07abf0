/*
 * Keeps one number, the current panel, from which the strip's resting place and the tab bar both
 * follow. Buttons set it directly, while a drag sets it to the panel nearest a mark. Between
 * drags, each update eases the strip towards that panel. init must run first, since it measures
 * the spacing that all positions are computed from.
 */
#include "screens/lobby/scroll_manager.h"

#include "engine/ui/ui_tweens.h"
#include "screens/lobby/drav_ui.h"
#include "screens/lobby/lobby_places.h"

namespace drav {
namespace {

// The share of the remaining way covered per second: a frame of 1/60 s closes a quarter of the
// gap.
constexpr float EASING_RATE = 15;
constexpr float HIGHLIGHT_SECONDS = 0.3f;

// The current tab is the widest, and the rest of the bar makes way for it.
constexpr int LINE_SHIFT = 25;
constexpr int INNER_TAB_SHIFT = 20;
constexpr int OUTER_TAB_SHIFT = 10;
constexpr int CURRENT_OUTER_TAB_SHIFT = 5;

}  // namespace

void ScrollManager::init() {
    // Needs at least two panels, evenly spaced. Panel n is in view at -n times this distance: with
    // 1000 between panels, HOME (2) rests at -2000.
    _panelDistance =
        static_cast<int>(std::abs(_panelList[1]->AnchoredPosition().x - _panelList[0]->AnchoredPosition().x));
    _minPanelNum = LobbyPanel::HOME;
    DravUi::Instance()->ChageTitle(_minPanelNum, false);
    _scrollPanel->SetAnchoredX(-_panelDistance * _minPanelNum);
    lineMove();
}

void ScrollManager::ChangePanel(int panel) {
    if (panel == _minPanelNum) return;
    _minPanelNum = panel;
    OnValueChangePage(-_panelDistance * panel);
    lineMove();
}

// Moves nothing itself; the next updates ease the strip over.
void ScrollManager::MoveScroll(int panel) {
    _minPanelNum = panel;
    DravUi::Instance()->ChageTitle(panel, false);
    lineMove();
}

void ScrollManager::OnBeginDrag() {
    _isDragg = true;
    currentPos = _panelList[_minPanelNum]->Self().LocalPosition();
}

void ScrollManager::OnEndDrag() {
    // The last stretch of a flick arrives in the frame that ends it.
    FollowDrag();
    // Follows FollowDrag, which may still change the current panel.
    DravUi::Instance()->ChageTitle(_minPanelNum, true);
    _isDragg = false;
}

void ScrollManager::OnUpdate() {
    if (_isDragg) {
        FollowDrag();
    } else {
        OnValueChangePage(-_panelDistance * _minPanelNum);
    }
}

void ScrollManager::OnValueChangePage(int position) {
    _scrollPanel->SetAnchoredX(Lerp<float>(_scrollPanel->AnchoredPosition().x, position, Time::Delta() * EASING_RATE));
}

void ScrollManager::FollowDrag() {
    const float stripX = _scrollPanel->AnchoredPosition().x;
    // With the drag begun on a panel at 1000, a strip at -1100 gives -100 and mark 0, and a strip
    // at -900 gives 100 and mark 1.
    const float markX = _center[currentPos.x - std::abs(stripX) > 0 ? 1 : 0]->Position().x;
    const auto nearest = std::ranges::min_element(
        _panelList, {}, [&](const Ref<RectTransform>& panel) { return std::abs(markX - panel->Position().x); });
    const int panel = static_cast<int>(nearest - _panelList.begin());
    if (std::exchange(_minPanelNum, panel) != panel) lineMove();

    // Keeps the strip from being pulled past its first or last panel: four panels 1000 apart allow
    // -3000 to 0.
    const float lastX = -_panelDistance * (std::ssize(_panelList) - 1);
    _scrollPanel->SetAnchoredX(std::clamp(stripX, lastX, 0.0f));
}

// With tab 2 of four current, the shifts are -10, -20, 0 and 10.
int ScrollManager::TabShift(int tab) const {
    const bool isFirst = tab == 0, isLast = tab == std::ssize(_bottomBtn) - 1;
    if (tab < _minPanelNum) return isFirst ? -OUTER_TAB_SHIFT : -INNER_TAB_SHIFT;
    if (tab > _minPanelNum) return isLast ? OUTER_TAB_SHIFT : INNER_TAB_SHIFT;
    return isFirst ? CURRENT_OUTER_TAB_SHIFT : isLast ? -CURRENT_OUTER_TAB_SHIFT : 0;
}

void ScrollManager::lineMove() {
    for (int i = 0; i < std::ssize(_lineList); ++i) {
        _lineList[i]->SetAnchoredX(_defaultLinePos[i] + (i < _minPanelNum ? -LINE_SHIFT : LINE_SHIFT));
    }
    for (int i = 0; i < std::ssize(_bottomBtn); ++i) _bottomBtn[i]->SetAnchoredX(_defaultBottomPos[i] + TabShift(i));
    // A highlight still on its way would otherwise be moved by two tweens at once. The target is
    // read after the loop above has placed the tabs.
    Tweens::Kill(*_selectPn);
    Tweens::AnchoredMoveX(*_selectPn, _bottomBtn[_minPanelNum]->AnchoredPosition().x, HIGHLIGHT_SECONDS);
}

}  // namespace drav
