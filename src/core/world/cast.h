// The persons whom a rule or a historical event singles out. All 500 are described in data/world/persons/.
#pragma once

#include "core/records/ids.h"

namespace tessaral::cast {

// Champions and generals.
constexpr PersonId kZhangFei{0};     // 張飛, sworn brother of Liu Bei; favours the serpent spear
constexpr PersonId kGuanYu{1};       // 關羽, sworn brother of Liu Bei; favours the crescent blade and Red Hare
constexpr PersonId kLuBu{2};         // 呂布, the peerless duellist; kills Dong Zhuo and takes over his force
constexpr PersonId kMaChao{3};       // 馬超, tiger general whom Guan Yu wants to fight
constexpr PersonId kXiahouDun{6};    // 夏侯惇, finds Dian Wei
constexpr PersonId kZhaoYun{8};      // 趙雲, tiger general who is hardly ever caught in a duel
constexpr PersonId kXuChu{11};       // 許褚, fights Dian Wei to a draw and joins Cao Cao
constexpr PersonId kDianWei{12};     // 典韋, Cao Cao's bodyguard
constexpr PersonId kWeiYan{14};      // 魏延, fills a vacant place among the five tiger generals
constexpr PersonId kGanNing{16};     // 甘寧, goes over to Sun Quan
constexpr PersonId kHuangZhong{22};  // 黃忠, tiger general who grows stronger with age
constexpr PersonId kLuMeng{29};      // 呂蒙, takes to his books
constexpr PersonId kJiangQin{122};   // 蔣欽, studies beside Lu Meng
constexpr PersonId kLuKang{148};     // 陸抗, exchanges wine and medicine with Yang Hu
constexpr PersonId kYangHu{191};     // 羊祜, Lu Kang's courteous enemy
constexpr PersonId kYanYu{302};      // 閻宇, the court's favourite, sent to replace Jiang Wei

// Advisers and officials.
constexpr PersonId kYiJi{30};        // 伊籍, warns Liu Bei of the ambush at Liu Biao's banquet
constexpr PersonId kXuShu{38};       // 徐庶, drawn from Liu Bei to Cao Cao by a forged letter
constexpr PersonId kMiHeng{43};      // 禰衡, drums and rails at Cao Cao's court
constexpr PersonId kZhugeLiang{44};  // 諸葛亮, the adviser who is all but never wrong
constexpr PersonId kSimaYi{48};      // 司馬懿, a master strategist
constexpr PersonId kGuoJia{76};      // 郭嘉, always sees a trap coming
constexpr PersonId kJiangWei{83};    // 姜維, heir to Zhuge Liang's book
constexpr PersonId kZhouYu{90};      // 周瑜, a master strategist
constexpr PersonId kJiangWan{91};    // 蔣琬, named by the dying Zhuge Liang
constexpr PersonId kZhangHong{100};  // 張紘, urges the move to Jianye on his deathbed
constexpr PersonId kZhangZhao{101};  // 張昭, follows Sun Quan to Jianye
constexpr PersonId kCaoZhi{104};     // 曹植, writes the rhapsody on the Bronze Sparrow Terrace
constexpr PersonId kPangTong{108};   // 龐統, the Young Phoenix, who comes to Liu Bei
constexpr PersonId kFeiYi{109};      // 費禕, named by the dying Zhuge Liang
constexpr PersonId kMiZhu{113};      // 糜竺, brings his fortune to Liu Bei
constexpr PersonId kLuXun{116};      // 陸遜, a master strategist
constexpr PersonId kLuSu{211};       // 魯肅, marvels at Lu Meng's learning
constexpr PersonId kZaoZhi{322};     // 棗祗, proposes the farming colonies of Xuchang

// Warlords.
constexpr PersonId kYuanShao{4};     // 袁紹, leads the league against Dong Zhuo
constexpr PersonId kKongZhou{26};    // 孔冑, called to the league
constexpr PersonId kYuanShu{31};     // 袁術, called to the league; proclaims himself emperor once he has the seal
constexpr PersonId kLiuDai{37};      // 劉岱, called to the league
constexpr PersonId kGongsunZan{52};  // 公孫瓚, called to the league
constexpr PersonId kKongRong{53};    // 孔融, called to the league
constexpr PersonId kMaTeng{56};      // 馬騰, called to the league
constexpr PersonId kTaoQian{57};     // 陶謙, called to the league
constexpr PersonId kHanFu{66};       // 韓馥, called to the league
constexpr PersonId kLiuBiao{73};     // 劉表, shelters Liu Bei

// The house of Cao.
constexpr PersonId kCaoRui{20};     // 曹叡
constexpr PersonId kCaoZhang{47};   // 曹彰
constexpr PersonId kCaoFang{58};    // 曹芳
constexpr PersonId kCaoCao{59};     // 曹操, King of Wei
constexpr PersonId kCaoPi{60};      // 曹丕, first emperor of Wei
constexpr PersonId kCaoAng{186};    // 曹昂
constexpr PersonId kCaoMao{274};    // 曹髦
constexpr PersonId kCaoHuan{275};   // 曹奐
constexpr PersonId kCaoChong{276};  // 曹沖
constexpr PersonId kCaoXiong{277};  // 曹熊

// The house of Liu.
constexpr PersonId kLiuBei{35};    // 劉備, King of Hanzhong and first emperor of Shu
constexpr PersonId kLiuShan{71};   // 劉禪, his heir
constexpr PersonId kLiuFeng{193};  // 劉封
constexpr PersonId kLiuChen{282};  // 劉諶
constexpr PersonId kLiuYong{283};  // 劉永
constexpr PersonId kLiuLi{284};    // 劉理

// The house of Sun.
constexpr PersonId kSunJian{61};    // 孫堅, called to the league
constexpr PersonId kSunCe{62};      // 孫策, breaks with Yuan Shu over the imperial title
constexpr PersonId kSunQuan{63};    // 孫權, King and first emperor of Wu
constexpr PersonId kSunYi{187};     // 孫翊
constexpr PersonId kSunDeng{214};   // 孫登
constexpr PersonId kSunHe{215};     // 孫和
constexpr PersonId kSunLiang{272};  // 孫亮
constexpr PersonId kSunXiu{286};    // 孫休
constexpr PersonId kSunHao{287};    // 孫皓
constexpr PersonId kSunJing{393};   // 孫靜
constexpr PersonId kSunYu{398};     // 孫瑜
constexpr PersonId kSunHuan{403};   // 孫桓

// Dong Zhuo's court.
constexpr PersonId kDongZhuo{67};  // 董卓, the tyrant
constexpr PersonId kDongMin{439};  // 董旻, his brother, who may die with him
constexpr PersonId kLiRu{118};     // 李儒, urges the burning of Luoyang; may die with his master
constexpr PersonId kWangYun{170};  // 王允, opposes the move and lays the plot
constexpr PersonId kLiSu{266};     // 李肅, joins the plot
constexpr PersonId kJiaXu{41};     // 賈詡, flees west at the tyrant's death
constexpr PersonId kLiJue{68};     // 李傕, flees west
constexpr PersonId kGuoSi{235};    // 郭汜, flees west
constexpr PersonId kZhangJi{415};  // 張濟, flees west
constexpr PersonId kFanChou{447};  // 樊稠, flees west

// Liaodong.
constexpr PersonId kGongsunYuan{85};  // 公孫淵, declares himself King of Yan
constexpr PersonId kJiaFan{320};      // 賈範, protests, and may be put to death
constexpr PersonId kLunZhi{491};      // 倫直, protests, and may be put to death
constexpr PersonId kBeiYan{456};      // 卑衍, follows the revolt
constexpr PersonId kYangZuo{475};     // 楊祚, follows the revolt

// The Yellow Turbans.
constexpr PersonId kZhangJiao{250};   // 張角, their prophet, who dies of illness
constexpr PersonId kZhangBao{251};    // 張寶
constexpr PersonId kZhangLiang{252};  // 張梁

// Hermits, healers and seers.
constexpr PersonId kHuaTuo{492};   // 華佗, cures the officers of his city; favours the Green Bag Book
constexpr PersonId kZiXu{493};     // 紫虛上人, a mountain oracle
constexpr PersonId kXuShao{494};   // 許劭, judge of men, who visits courts
constexpr PersonId kYuJi{495};     // 于吉, favours the Way of Great Peace
constexpr PersonId kZuoCi{496};    // 左慈, teases Cao Cao; favours the Book of Concealment
constexpr PersonId kGuanLu{497};   // 管輅, diviner, who visits courts
constexpr PersonId kSimaHui{498};  // 司馬徽, Master Water Mirror, who visits courts
constexpr PersonId kNanHua{499};   // 南華老仙, favours the Arts of Great Peace

}  // namespace tessaral::cast
