#pragma once
// The analytics layer's fixed names: its own events and user properties, the conversion
// counters' keys, the economy events, and the recommended event and parameter names of
// the analytics and attribution SDKs.
#include "src/analytics/AnalyticsType.h"

namespace analytics::Constants {

inline constexpr int DEFAULT_ANALYTICS_TYPE = SKIFF | FACEBOOK | FIREBASE;  // 7
inline constexpr const char* SESSION_EVENT = "session";
inline constexpr const char* AGREED_AD_TARGETING = "agreed_ad_targeting";
inline constexpr const char* AGREED_TOS = "agreed_tos";
inline constexpr const char* ACCOUNT_DELETION = "account_deletion";
inline constexpr const char* ENTER_LEVEL = "enter_level";
inline constexpr const char* CLEARED_LEVEL = "cleared_level";
inline constexpr int MAX_FUNNEL_LEVEL = 5;
inline constexpr const char* VID = "vid";
inline constexpr const char* IV = "iv";
inline constexpr const char* V = "v";

namespace AEO_Events {
inline constexpr const char* FIRSTDAY_PLAY_TIME = "AEO_SKAN";
inline constexpr const char* PLAY_TIME = "AEO_PTIME";
inline constexpr const char* SESSION = "AEO_SESS";
inline constexpr const char* CLEAR_LEVEL = "AEO_LEVEL";
inline constexpr const char* CONTINUE = "AEO_CONT";
inline constexpr const char* INTERSTITIAL = "AEO_INADS";
inline constexpr const char* VIDEO = "AEO_RVADS";
inline constexpr const char* PURCHASE = "AEO_PURCHASE";
inline constexpr const char* GAIN_COIN_PRICE = "AEO_GETC";
inline constexpr const char* USE_COIN_PRICE = "AEO_USEC";
}  // namespace AEO_Events

namespace AEO_CV30_Events {
inline constexpr const char* PLAY_TIME = "AEO_PTIME_CV30";
inline constexpr const char* SESSION = "AEO_SESS_CV30";
inline constexpr const char* CLEAR_LEVEL = "AEO_LEVEL_CV30";
inline constexpr const char* CONTINUE = "AEO_CONT_CV30";
inline constexpr const char* INTERSTITIAL = "AEO_INADS_CV30";
inline constexpr const char* VIDEO = "AEO_RVADS_CV30";
inline constexpr const char* PURCHASE = "AEO_PURCHASE_CV30";
inline constexpr const char* GAIN_COIN_PRICE = "AEO_GETC_CV30";
inline constexpr const char* USE_COIN_PRICE = "AEO_USEC_CV30";
}  // namespace AEO_CV30_Events

namespace IAP_Events {
inline constexpr const char* USE = "Cofferton_Use";
inline constexpr const char* BUY = "Cofferton_Buy";
inline constexpr const char* EARN = "Cofferton_Earn";
inline constexpr const char* PREPARE_STORE = "Cofferton_PrepareStore";
inline constexpr const char* PURCHASE = "purchase";
inline constexpr const char* RESTORE = "Cofferton_Restore";
inline constexpr const char* INITIALIZED = "IAPHelper_Initialized";
}  // namespace IAP_Events

namespace FirRecommendEvents {
inline constexpr const char* AD_IMPRESSION = "ad_impression";
inline constexpr const char* EARN_VIRTUAL_CURRENCY = "earn_virtual_currency";
inline constexpr const char* JOIN_GROUP = "join_group";
inline constexpr const char* LOGIN = "login";
inline constexpr const char* PURCHASE = "purchase";
inline constexpr const char* REFUND = "refund";
inline constexpr const char* SEARCH = "search";
inline constexpr const char* SELECT_CONTENT = "select_content";
inline constexpr const char* SHARE = "share";
inline constexpr const char* SIGN_UP = "sign_up";
inline constexpr const char* SPEND_VIRTUAL_CURRENCY = "spend_virtual_currency";
inline constexpr const char* TUTORIAL_BEGIN = "tutorial_begin";
inline constexpr const char* TUTORIAL_COMPLETE = "tutorial_complete";
inline constexpr const char* ADD_PAYMENT_INFO = "add_payment_info";
inline constexpr const char* ADD_SHIPPING_INFO = "add_shipping_info";
inline constexpr const char* ADD_TO_CART = "add_to_cart";
inline constexpr const char* ADD_TO_WISHLIST = "add_to_wishlist";
inline constexpr const char* BEGIN_CHECKOUT = "begin_checkout";
inline constexpr const char* GENERATE_LEAD = "generate_lead";
inline constexpr const char* REMOVE_FROM_CART = "remove_from_cart";
inline constexpr const char* SELECT_ITEM = "select_item";
inline constexpr const char* SELECT_PROMOTION = "select_promotion";
inline constexpr const char* VIEW_CART = "view_cart";
inline constexpr const char* VIEW_ITEM = "view_item";
inline constexpr const char* VIEW_ITEM_LIST = "view_item_list";
inline constexpr const char* VIEW_PROMOTION = "view_promotion";
inline constexpr const char* LEVEL_END = "level_end";
inline constexpr const char* LEVEL_START = "level_start";
inline constexpr const char* LEVEL_UP = "level_up";
inline constexpr const char* POST_SCORE = "post_score";
inline constexpr const char* UNLOCK_ACHIEVEMENT = "unlock_achievement";
}  // namespace FirRecommendEvents

namespace AFInAppEvents {
inline constexpr const char* LEVEL_ACHIEVED = "af_level_achieved";
inline constexpr const char* ADD_PAYMENT_INFO = "af_add_payment_info";
inline constexpr const char* ADD_TO_CART = "af_add_to_cart";
inline constexpr const char* ADD_TO_WISH_LIST = "af_add_to_wishlist";
inline constexpr const char* COMPLETE_REGISTRATION = "af_complete_registration";
inline constexpr const char* TUTORIAL_COMPLETION = "af_tutorial_completion";
inline constexpr const char* INITIATED_CHECKOUT = "af_initiated_checkout";
inline constexpr const char* PURCHASE = "af_purchase";
inline constexpr const char* RATE = "af_rate";
inline constexpr const char* SEARCH = "af_search";
inline constexpr const char* SPENT_CREDIT = "af_spent_credits";
inline constexpr const char* ACHIEVEMENT_UNLOCKED = "af_achievement_unlocked";
inline constexpr const char* CONTENT_VIEW = "af_content_view";
inline constexpr const char* TRAVEL_BOOKING = "af_travel_booking";
inline constexpr const char* SHARE = "af_share";
inline constexpr const char* INVITE = "af_invite";
inline constexpr const char* LOGIN = "af_login";
inline constexpr const char* RE_ENGAGE = "af_re_engage";
inline constexpr const char* UPDATE = "af_update";
inline constexpr const char* OPENED_FROM_PUSH_NOTIFICATION = "af_opened_from_push_notification";
inline constexpr const char* LOCATION_CHANGED = "af_location_changed";
inline constexpr const char* LOCATION_COORDINATES = "af_location_coordinates";
inline constexpr const char* ORDER_ID = "af_order_id";
inline constexpr const char* LEVEL_CLEAR = "af_level_clear";
inline constexpr const char* LEVEL3_CLEAR = "af_level3_clear";
inline constexpr const char* IMPRESSION = "impression";
inline constexpr const char* AD_CLICKED = "af_ad_clicked";
inline constexpr const char* LEVEL = "af_level";
inline constexpr const char* SCORE = "af_score";
inline constexpr const char* SUCCESS = "af_success";
inline constexpr const char* PRICE = "af_price";
inline constexpr const char* CONTENT_TYPE = "af_content_type";
inline constexpr const char* CONTENT_ID = "af_content_id";
inline constexpr const char* CONTENT_LIST = "af_content_list";
inline constexpr const char* CURRENCY = "af_currency";
inline constexpr const char* QUANTITY = "af_quantity";
inline constexpr const char* REGSITRATION_METHOD = "af_registration_method";
inline constexpr const char* PAYMENT_INFO_AVAILIBLE = "af_payment_info_available";
inline constexpr const char* MAX_RATING_VALUE = "af_max_rating_value";
inline constexpr const char* RATING_VALUE = "af_rating_value";
inline constexpr const char* SEARCH_STRING = "af_search_string";
inline constexpr const char* DATE_A = "af_date_a";
inline constexpr const char* DATE_B = "af_date_b";
inline constexpr const char* DESTINATION_A = "af_destination_a";
inline constexpr const char* DESTINATION_B = "af_destination_b";
inline constexpr const char* DESCRIPTION = "af_description";
inline constexpr const char* CLASS = "af_class";
inline constexpr const char* EVENT_START = "af_event_start";
inline constexpr const char* EVENT_END = "af_event_end";
inline constexpr const char* LATITUDE = "af_lat";
inline constexpr const char* LONGTITUDE = "af_long";
inline constexpr const char* CUSTOMER_USER_ID = "af_customer_user_id";
inline constexpr const char* VALIDATED = "af_validated";
inline constexpr const char* REVENUE = "af_revenue";
inline constexpr const char* RECEIPT_ID = "af_receipt_id";
inline constexpr const char* PARAM_1 = "af_param_1";
inline constexpr const char* PARAM_2 = "af_param_2";
inline constexpr const char* PARAM_3 = "af_param_3";
inline constexpr const char* PARAM_4 = "af_param_4";
inline constexpr const char* PARAM_5 = "af_param_5";
inline constexpr const char* PARAM_6 = "af_param_6";
inline constexpr const char* PARAM_7 = "af_param_7";
inline constexpr const char* PARAM_8 = "af_param_8";
inline constexpr const char* PARAM_9 = "af_param_9";
inline constexpr const char* PARAM_10 = "af_param_10";
inline constexpr const char* TOTAL_CLEAR_COUNT = "af_total_clear_count";
inline constexpr const char* TYPE = "ad_type";
inline constexpr const char* NETWORK = "ad_network";
inline constexpr const char* ZONE = "ad_zone";
inline constexpr const char* STATUS = "ad_status";
inline constexpr const char* DELAY = "ad_delay";
}  // namespace AFInAppEvents

}  // namespace analytics::Constants
