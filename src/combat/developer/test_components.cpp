/*
 * Offers small helpers for trying out combat by hand: one sets up a trap and enables it on a key,
 * one fires listed projectiles at a dummy and times them, and one shows the frame rate.
 */
#include "combat/developer/test_components.h"

#include "combat/projectiles/default_bullet.h"
#include "combat/traps/gimmick.h"
#include "engine/input/input.h"
#include "engine/serial/number_text.h"
#include "engine/ui/text.h"
#include "tables/local_data_reader.h"

namespace drav {

void TestSequence::OnStart() {
    if (LocalDataReader::ReadLocalData() && _gimmick) _gimmick->Init();
}

void TestSequence::OnUpdate() {
    if (_gimmick && Input::KeyWentDown(Key::Digit1)) _gimmick->Enable();
}

void TestShooter::OnUpdate() {
    for (std::size_t i = 0; i < bulletName.size(); ++i) {
        // Entry 0 answers to the key 1, entry 1 to the key 2, and so on.
        if (Input::KeyWentDown(static_cast<Key>('1' + i))) Fire(bulletName[i]);
    }
}

void TestShooter::Fire(std::string_view name) {
    constexpr float LIFETIME = 100;
    DefaultBullet* bullet = BulletPool::Rent(name, Position());
    if (!bullet) return;
    // Measures from the latest shot, since each call to Fire overwrites _fireTime.
    bullet->FinishHandler.Set(this, [this] { _finishedTime = Time::UtcNow() - _fireTime; });
    bullet->Init(AllianceType::Player, target, 1, _speed, LIFETIME, 1);
    const bool arcs = bullet->GetBulletType() == BulletType::ParabolaBullet;
    bullet->Fire(arcs ? target->Position() : Normalized(target->Position() - Position()));
    _fireTime = Time::UtcNow();
    _finishedTime = {};
}

void showFPS::OnStart() {
    m_text = Self().Get<Text>();
}

void showFPS::OnUpdate() {
    // A smoothed frame time of 0.02 seconds reads as 50.
    m_text->SetText("FPS: " + NumberText(1 / Time::SmoothDelta()));
}

}  // namespace drav
