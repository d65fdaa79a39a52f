// The 47 cities by name. They are described in data/world/cities.toml.
#pragma once

#include "core/records/ids.h"

namespace tessaral::cities {

constexpr CityId kXiangping{1};   // 襄平, where Gongsun Yuan revolts
constexpr CityId kBeiping{2};     // 北平
constexpr CityId kZhuojun{3};     // 涿郡
constexpr CityId kJinyang{4};     // 晉陽
constexpr CityId kNanpi{5};       // 南皮
constexpr CityId kPingyuan{6};    // 平原
constexpr CityId kYecheng{7};     // 鄴城, site of the Bronze Sparrow Terrace
constexpr CityId kBeihai{8};      // 北海
constexpr CityId kPuyang{9};      // 濮陽
constexpr CityId kChenliu{10};    // 陳留
constexpr CityId kLuoyang{11};    // 洛陽, seat of the Han court
constexpr CityId kHongnong{12};   // 弘農
constexpr CityId kChangan{13};    // 長安, where Dong Zhuo moves the court
constexpr CityId kAnding{14};     // 安定
constexpr CityId kTianshui{15};   // 天水
constexpr CityId kWuwei{16};      // 武威, refuge of Dong Zhuo's captains
constexpr CityId kXiapi{17};      // 下邳
constexpr CityId kXiaopei{18};    // 小沛
constexpr CityId kXuchang{19};    // 許昌, site of the farming colonies
constexpr CityId kQiaojun{20};    // 譙郡
constexpr CityId kRunan{21};      // 汝南
constexpr CityId kWancheng{22};   // 宛城
constexpr CityId kXinye{23};      // 新野
constexpr CityId kXiangyang{24};  // 襄陽
constexpr CityId kShangyong{25};  // 上庸
constexpr CityId kJiangxia{26};   // 江夏
constexpr CityId kJiangling{27};  // 江陵
constexpr CityId kWuling{28};     // 武陵
constexpr CityId kChangsha{29};   // 長沙
constexpr CityId kGuiyang{30};    // 桂陽
constexpr CityId kLingling{31};   // 零陵
constexpr CityId kShouchun{32};   // 壽春
constexpr CityId kJianye{33};     // 建業, where Sun Quan moves his seat
constexpr CityId kWujun{34};      // 吳郡
constexpr CityId kKuaiji{35};     // 會稽
constexpr CityId kLujiang{36};    // 廬江
constexpr CityId kChaisang{37};   // 柴桑
constexpr CityId kHanzhong{38};   // 漢中
constexpr CityId kWudu{39};       // 武都, base of the northern campaigns
constexpr CityId kZitong{40};     // 梓潼
constexpr CityId kChengdu{41};    // 成都, capital of Shu
constexpr CityId kYongan{42};     // 永安
constexpr CityId kJiangzhou{43};  // 江州
constexpr CityId kJianning{44};   // 建寧
constexpr CityId kYunnan{45};     // 雲南
constexpr CityId kLuling{46};     // 廬陵
constexpr CityId kPoyang{47};     // 鄱陽

}  // namespace tessaral::cities
