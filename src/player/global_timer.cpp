#include "player/global_timer.h"

#include "player/drav_network.h"
#include "player/game_user_data.h"

namespace drav {
namespace {

using std::chrono::seconds;

/// Lets the server's clock get there first.
constexpr seconds MARGIN{2};

void Restart(seconds& wait, int announced, const Event<seconds>& changed) {
    wait = announced > 0 ? seconds(announced) + MARGIN : seconds::zero();
    changed(wait);
}

/// True when this second was the wait's last.
bool CountDown(seconds& wait, const Event<seconds>& changed) {
    if (wait <= seconds::zero()) return false;
    changed(--wait);
    return wait == seconds::zero();
}

}  // namespace

void GlobalTimer::ResetEnergyTime() {
    Restart(_nextEnergyTime, GameUserData::Instance()->_energy.energy_refresh_time, EnergyTimeChangeHandler);
}

void GlobalTimer::ResetNomalBoxTime() {
    const ResponseUser& user = GameUserData::Instance()->_userData;
    Restart(_nextNomalBoxTime, user.key_uncommon_refresh_time, NomalBoxTimeChangeHandler);
    NomalBoxKeyChangeHandler(user.key_uncommon_free);
}

void GlobalTimer::ResetEpicBoxTime() {
    const ResponseUser& user = GameUserData::Instance()->_userData;
    Restart(_nextEpicBoxTime, user.key_rare_refresh_time, EpicBoxTimeChangeHandler);
    EpicBoxKeyChangeHandler(user.key_rare_free);
}

void GlobalTimer::ResetChestTimes() {
    ResetNomalBoxTime();
    ResetEpicBoxTime();
}

void GlobalTimer::OnStart() {
    GameUserData::Instance()->EnergyChangeHandler.Add(this, &GlobalTimer::ResetEnergyTime);
    // The record that a chest's own reply would have brought may come by another, as after a lost reply, and the
    // shop then asks for the payment that it tells. The countdown that goes with it must be the record's too.
    GameUserData::Instance()->UserDataChangeHandler.Add(this, &GlobalTimer::ResetChestTimes);
    ResetEnergyTime();
    ResetChestTimes();
}

void GlobalTimer::OnUpdate() {
    _oneSecTimer += Time::Delta();
    if (_oneSecTimer < 1) return;
    _oneSecTimer = 0;

    const auto showEnergy = [this] { EnergeyChangeHandler(GameUserData::Instance()->_energy.energy); };
    DravNetwork& network = *DravNetwork::Instance();
    if (CountDown(_nextEnergyTime, EnergyTimeChangeHandler)) network.ReqCheckEnergy({this, showEnergy});
    if (CountDown(_nextNomalBoxTime, NomalBoxTimeChangeHandler)) network.ReqUserData({this, showEnergy});
    if (CountDown(_nextEpicBoxTime, EpicBoxTimeChangeHandler)) network.ReqUserData({this, showEnergy});
}

}  // namespace drav
