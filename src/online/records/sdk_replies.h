#pragma once

// The replies that every game of the studio gets. The fields are named as the JSON keys are.

#include <cstdint>
#include <string>
#include <vector>

namespace drav {

struct ProtocolModel {};

struct ResponseErrorDetail {
    int code = 0;  ///< An `ErrorCode`, or 0 for no error.
    std::string name, message;
};

struct ResponseError : ProtocolModel {
    ResponseErrorDetail error;
};

struct ResponseVersion : ProtocolModel {
    int spec_version = 0;
    int status = 0;
    int max_version = 0;
};

struct ResponseTime : ProtocolModel {
    std::string serverTime;
};

struct NotiData {
    int id = 0;
    std::string posted, country, device, thumbnail, title, desc, link;
    int type = 0;
    std::string start_date, end_date, created, modified;
};

struct ResponseNotice : ProtocolModel {
    std::vector<NotiData> notice;
};

struct PostData {
    int id = 0;  ///< -1 marks a post that the device made and keeps.
    int uid = 0;
    int sender_type = 0;
    int sender_uid = 0;
    std::string sender_name;
    int reward_type = 0;
    int reward_key = 0;
    int reward_cnt = 0;
    int is_opened = 0;
    std::string title, message, expired, created;
    int pushType = 0;

    bool operator==(const PostData&) const = default;
};

struct ResponsePostBox : ProtocolModel {
    std::vector<PostData> userPosts;
};

struct ResponseAdInfo {
    int seq = 0;
    int apply = 0;  ///< 1 switches this kind of ad on.
    int target = 0;
    std::string ab_test, rdate;
};

struct ResponseContinuousAdInfo : ResponseAdInfo {
    int condition = 0;
};

struct ResponseInterstitialAdInfo : ResponseAdInfo {
    int timing_apply = 0;
    int timing_value = 0;
    int condition = 0;
    int condition_value = 0;
};

struct ResponseUser : ProtocolModel {
    std::string name;
    int coin = 0;
    int jewel = 0;
    std::string item1, item2, item3, item4, item5;
    std::string record1, record2, record3;
    std::string idle1, idle2, idle3;
    int play_count = 0;
    int nru_impression = 0;
    std::string ad_banner, ad_interstitial, ad_continuous, ad_reward;  ///< The ad counters, as JSON texts.
    std::string updated, created;
    int reg_timestamp = 0;    ///< Unix seconds.
    int energy_ad_count = 0;  ///< Refills by ad still allowed.
    int enhance_weapon = 0;
    int enhance_armor = 0;
    int enhance_helmet = 0;
    int enhance_shoes = 0;
    int enhance_ring = 0;
    int key_uncommon = 0;
    int key_uncommon_free = 0;
    int key_uncommon_refresh = 0;
    int key_uncommon_refresh_time = 0;  ///< Seconds until the next free normal chest.
    int key_rare = 0;
    int key_rare_free = 0;
    int key_rare_refresh = 0;
    int key_rare_refresh_time = 0;  ///< Seconds until the next free epic chest.
    int survey = 0;
    int tutorial_step = 0;
};

struct ResponseAuth : ProtocolModel {
    int uid = 0;
    int isNew = 0;
    std::string token;  ///< Never to be logged.
    int64_t serverTime = 0;
    std::string adStatisticsLog;
    ResponseUser user;
    std::vector<ResponseAdInfo> banner;
    std::vector<ResponseContinuousAdInfo> continuous;
    std::vector<ResponseInterstitialAdInfo> interstitial;
};

/// The age-policy server's reply.
struct ResultData {
    int id = 0;
    std::string app_name;
    int popup_on_android = 0;  ///< 1 switches the age gate on.
    int popup_on_ios = 0;
};

}  // namespace drav
