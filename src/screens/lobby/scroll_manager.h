#pragma once

#include "engine/core/component.h"
#include "engine/ui/widgets_fwd.h"

#include <array>

namespace drav {

/// The lobby's pager: eases the strip of panels to the current one, follows drags, and keeps the tab bar in step.
class ScrollManager : public Component {
public:
    /// Starts on the home panel.
    void init();
    /// Begins the move at once.
    void ChangePanel(int panel);
    /// Sends the player to a panel without a sound.
    void MoveScroll(int panel);
    int CurrentPanel() const { return _minPanelNum; }

    void OnBeginDrag();
    void OnEndDrag();

    // Set by the scene.
    Ref<RectTransform> _scrollPanel;
    std::vector<Ref<RectTransform>> _panelList;
    /// The panel nearest a mark wins a drag: mark 0 when dragging towards the later panels, else mark 1.
    std::array<Ref<Object>, 2> _center;
    std::vector<Ref<RectTransform>> _lineList;
    std::vector<Ref<RectTransform>> _bottomBtn;
    /// The highlight under the current tab.
    Ref<RectTransform> _selectPn;
    std::array<int, 3> _defaultLinePos{-180, 0, 180};
    std::array<int, 4> _defaultBottomPos{-270, -90, 90, 270};

private:
    void OnUpdate() override;

    /// One easing step of the strip towards that anchored x.
    void OnValueChangePage(int position);
    void FollowDrag();
    void lineMove();
    int TabShift(int tab) const;

    bool _isDragg = false;
    int _panelDistance = 0;
    int _minPanelNum = 0;
    /// Where in the strip the panel lies on which the drag began.
    Vec3 currentPos = ZERO;
};

}  // namespace drav
