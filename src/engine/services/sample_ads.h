#pragma once

#include "engine/core/component.h"

#include <map>

namespace drav {

/// The ads that the stand-ins of both networks serve: plainly marked samples, made on this device.
class SampleAds : public Component {
public:
    static constexpr float REWARD_SECONDS = 3;

    /// How an ad-unit id behaves; tests change it.
    struct Behaviour {
        /// In real seconds.
        float loadSeconds = 0.4f;
        bool loadFails = false;
        /// Rewarded ads only: the networks tell of no such failure for an interstitial.
        bool showFails = false;
    };

    /// One full-screen ad, and who hears what becomes of it.
    struct Showing {
        std::string id;
        bool rewarded = false;
        Callback<> opened, failed, clicked, paid, closed;
    };

    static SampleAds& Instance();

    Behaviour behaviour;
    /// Takes the place of `behaviour` for these ids.
    std::map<std::string, Behaviour> behaviourById;
    /// Raised with the id of every load that is asked for.
    Event<const std::string&> LoadRequested;

    void Load(const std::string& id, Callback<bool> done);
    /// From the next frame on the object "SampleAd" covers the game and takes the pointer and the back key, until its
    /// button "Close" or that key is pressed.
    void Show(Showing showing);

private:
    const Behaviour& BehaviourOf(const std::string& id) const;
    Routine FinishLoad(Behaviour how, Callback<bool> done);
    Routine Open(Showing showing);
};

/// A sample banner, on an object named "SampleBanner" that ends with this. It is hidden at first.
class SampleBanner {
public:
    /// The screen's width in the networks' own points, in which sizes are given.
    static constexpr float FULL_WIDTH = 360;

    /// One that is wider than the screen is narrowed to it.
    SampleBanner(Vec2 size, Callback<> clicked);
    SampleBanner(const SampleBanner&) = delete;
    SampleBanner& operator=(const SampleBanner&) = delete;
    ~SampleBanner();

    /// The edge or corner of the screen that it keeps to; one of `Anchor`.
    void SetAnchor(Vec2 anchor);
    void SetVisible(bool visible) { _banner->SetActive(visible); }

private:
    Ref<Object> _canvas;
    Ref<Object> _banner;
};

}  // namespace drav
