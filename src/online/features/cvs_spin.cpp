/*
 * Draws a slice by weight when the start button is clicked, reports it at once and then turns the
 * wheel to a random angle inside it. The wind-up and the spin are two tweens, the second started
 * by the end of the first. `_isRotating` holds from the start until the result is reported and
 * blocks both buttons meanwhile.
 */
#include "online/features/cvs_spin.h"

#include <numeric>

#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"

namespace drav::Velmora {
namespace {

/// The part of a turn that the wheel stays away from a slice's edges.
constexpr float EDGE_MARGIN = 0.001f;

}  // namespace

void CvsSpin::OnAwake() {
    _btnStart->onClick.Add(this, &CvsSpin::OnClickStart);
    _btnClose->onClick.Add(this, &CvsSpin::OnClickClose);
    // Summed once, on waking, so the weights must be set before then.
    _totalSumPercent = std::accumulate(_percentValue.begin(), _percentValue.end(), 0.0f);
}

void CvsSpin::OnEnable() {
    _tsSpinImg->SetLocalRotation(NO_ROTATION);
}

void CvsSpin::OnClickStart() {
    if (_isRotating) return;
    _randIdx = RandIdx();
    _startCallBack(_randIdx);
    StartSpin();
}

void CvsSpin::OnClickClose() {
    if (!_isRotating) Self().SetActive(false);
}

int CvsSpin::RandIdx() const {
    const float draw = Random::Range(0.0f, _totalSumPercent);
    int slice = 0;
    // With weights 50, 30 and 20, a draw of 60 passes the first sum, 50, and stops at the second,
    // 80, which gives slice 1. The last slice is taken without a comparison, so a rounding error
    // in the sums cannot lead past the end.
    for (float sum = 0; slice + 1 < std::ssize(_percentValue); ++slice) {
        sum += _percentValue[slice];
        if (draw <= sum) break;
    }
    return slice;
}

void CvsSpin::StartSpin() {
    _isRotating = true;
    const float slice = 1.0f / static_cast<float>(_itemCnt);
    // In turns: slice 2 of 8 gives a stop between 0.251 and 0.374, which is 90.36 to 134.64
    // degrees.
    const float stop = Random::Range(_randIdx * slice + EDGE_MARGIN, (_randIdx + 1) * slice - EDGE_MARGIN);

    const auto spin = [this, stop] {
        // The target is absolute, so the wind-up does not shift the result. Three turns and a stop
        // of 0.3 make 1188 degrees in 2.3 seconds, and the wheel rests at 108.
        Tweens::LocalRotate(*_tsSpinImg, {0, 0, (_rotateValue + stop) * 360}, _rotateValueTime + stop,
                            Tweens::Turn::Beyond360)
            .OnComplete({this, &CvsSpin::EndSpin});
    };
    const float angle = ToEuler(_tsSpinImg->LocalRotation()).z;
    Tweens::LocalRotate(*_tsSpinImg, {0, 0, angle + _backRotateValue}, _backRotateValueTime).OnComplete({this, spin});
}

void CvsSpin::EndSpin() {
    _resultCallBack(_randIdx);
    // Cleared after the callback, so a start or a close from within it is still ignored.
    _isRotating = false;
}

}  // namespace drav::Velmora
