/*
 * Describes the reply structs to Boost.Describe, so that the record serializer can walk their
 * fields by name. The descriptions stand in the structs' own namespace, where the library looks
 * them up, and code that handles these structs as records has to include them.
 */
#pragma once

#include "engine/serial/record.h"
#include "online/records/sdk_replies.h"

namespace drav {

// The second argument lists the described bases and the third the struct's own fields. A field
// left out here still compiles but stays unseen by code that walks the description, so a new field
// has to be added in both places. The ProtocolModel base is not listed because it has no fields,
// whereas the two derived ad structs do name ResponseAdInfo, whose five fields would otherwise be
// lost.
BOOST_DESCRIBE_STRUCT(ResponseErrorDetail, (), (code, name, message))
BOOST_DESCRIBE_STRUCT(ResponseError, (), (error))
BOOST_DESCRIBE_STRUCT(ResponseVersion, (), (spec_version, status, max_version))
BOOST_DESCRIBE_STRUCT(ResponseTime, (), (serverTime))
BOOST_DESCRIBE_STRUCT(NotiData, (),
                      (id, posted, country, device, thumbnail, title, desc, link, type, start_date, end_date, created,
                       modified))
BOOST_DESCRIBE_STRUCT(ResponseNotice, (), (notice))
BOOST_DESCRIBE_STRUCT(PostData, (),
                      (id, uid, sender_type, sender_uid, sender_name, reward_type, reward_key, reward_cnt, is_opened,
                       title, message, expired, created, pushType))
BOOST_DESCRIBE_STRUCT(ResponsePostBox, (), (userPosts))
BOOST_DESCRIBE_STRUCT(ResponseAdInfo, (), (seq, apply, target, ab_test, rdate))
BOOST_DESCRIBE_STRUCT(ResponseContinuousAdInfo, (ResponseAdInfo), (condition))
BOOST_DESCRIBE_STRUCT(ResponseInterstitialAdInfo, (ResponseAdInfo),
                      (timing_apply, timing_value, condition, condition_value))
BOOST_DESCRIBE_STRUCT(ResponseUser, (),
                      (name, coin, jewel, item1, item2, item3, item4, item5, record1, record2, record3, idle1, idle2,
                       idle3, play_count, nru_impression, ad_banner, ad_interstitial, ad_continuous, ad_reward, updated,
                       created, reg_timestamp, energy_ad_count, enhance_weapon, enhance_armor, enhance_helmet,
                       enhance_shoes, enhance_ring, key_uncommon, key_uncommon_free, key_uncommon_refresh,
                       key_uncommon_refresh_time, key_rare, key_rare_free, key_rare_refresh, key_rare_refresh_time,
                       survey, tutorial_step))
BOOST_DESCRIBE_STRUCT(ResponseAuth, (),
                      (uid, isNew, token, serverTime, adStatisticsLog, user, banner, continuous, interstitial))
BOOST_DESCRIBE_STRUCT(ResultData, (), (id, app_name, popup_on_android, popup_on_ios))

}  // namespace drav
