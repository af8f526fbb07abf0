#pragma once

#include "engine/core/component.h"

namespace drav {
class Button;
}

namespace drav::Velmora {

using SpinStartCallBack = Callback<int>;
using SpinResultCallBack = Callback<int>;

/// A wheel of equal slices with unequal chances. It stops with its Z angle inside the chosen slice, counted from 0.
class CvsSpin : public Component {
public:
    // Set by the template.
    Ref<Object> _tsSpinImg;
    Ref<Button> _btnClose;
    Ref<Button> _btnStart;
    /// One weight for each slice.
    std::vector<float> _percentValue;
    int _itemCnt = 8;
    /// The whole turns of the spin and their seconds, and the degrees and seconds of the wind-up before it.
    float _rotateValue = 3;
    float _rotateValueTime = 2;
    float _backRotateValue = -14;
    float _backRotateValueTime = 0.7f;

    /// Each replaces the earlier callback. Both get the chosen slice.
    void AddStartCallBack(SpinStartCallBack callback) { _startCallBack = std::move(callback); }
    void AddResultCallBack(SpinResultCallBack callback) { _resultCallBack = std::move(callback); }

    /// Both are ignored while the wheel turns.
    void OnClickStart();
    void OnClickClose();

    int RandIdx() const;

private:
    void OnAwake() override;
    void OnEnable() override;
    void StartSpin();
    void EndSpin();

    SpinStartCallBack _startCallBack;
    SpinResultCallBack _resultCallBack;
    float _totalSumPercent = 0;
    int _randIdx = 0;
    bool _isRotating = false;
};

}  // namespace drav::Velmora
