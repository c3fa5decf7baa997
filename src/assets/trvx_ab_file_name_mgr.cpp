/*
 * Fills needABNameList with the names of bundles, written as lower-case paths without an
 * extension. Init runs one step for each kind of asset, and these steps pass a folder prefix and a
 * blank-separated string to Add, or a range to AddNumbered. Both helpers append at the end, so the
 * list follows the order of the calls. Nothing here clears it or looks for duplicates, so a second
 * Init on the same object would append every name again.
 */
#include "assets/trvx_ab_file_name_mgr.h"

#include "engine/base/text.h"

namespace wm {

void TRVXABFileNameMgr::Init() {
    initCfg();
    initUI();
    initSound();
    initEfx();
    initModel();
}

void TRVXABFileNameMgr::initCfg() {
    Add("config/", "forbiddentext");
    // The compiler joins the pieces of the literal without a gap, so every piece but the last must
    // end in a blank; otherwise "goldbuy" and "gongnengkaifang" would become one name. A word may
    // hold a subfolder: "reward/dailysign" becomes "config/trvx/reward/dailysign".
    Add("config/trvx/",
        "atlas beidongskill characteristics charge chengjiu commonrule constvalue daoju firstname goldbuy "
        "gongnengkaifang guanka juesejingyan lastname loadingtips message petadvanced "
        "petadvancedcomposite petadvancedpromotion petintimacy petitem petstar pettrain pettrainbreak "
        "pettrainitem petupstarlv petwashcharacter power powerbuy renwu senlin store vip yingxiong "
        "yingxionglevel zhandouskill zhentanmiling zhentanmilingrefresh expedition/expedition "
        "expedition/expeditionlayerrwd expedition/expeditionrwdbox reward/accumulatelogin "
        "reward/dailysign reward/dailysignbox reward/levelreward townpatrol/townpatrol "
        "townpatrol/townpatrolfightpower guide");
}

void TRVXABFileNameMgr::initUI() {
    Add("dependent/ui/", "atlas/dependent/atlas1 prefab/abilityplane");
    Add("dependent/ui/atlas/",
        "trvxitematlas trvxmain2atlas trvxnoalphaatlas trvxnoalphabattle2atlas trvxnoalphabattle3atlas "
        "trvxnoalphabattleatlas trvxold2atlas trvxold3atlas trvxold4atlas trvxoldatlas");
    // The words carry their own "trvx" because the last two, "loginsceneui" and "agetipui", do
    // without it.
    Add("ui/",
        "trvxadjustteamui trvxadventuremapui trvxadventureui trvxbagui trvxbattlebackgroundui "
        "trvxbuygoldui trvxbuyitemui trvxbuypowerui trvxchatminiui trvxchatui trvxhalvorloginui "
        "trvxcitypatrolrwdui trvxcitypatrolui trvxcommonformationui trvxcommonpetselectui trvxcreateui "
        "trvxcumulativeloginui trvxcumulativepayui trvxcurrencyui trvxdailypayrewardui "
        "trvxdetectivesetoutui trvxdetectiveui trvxexpeditionrwdui trvxexpeditionwinsrwdui "
        "trvxexpeditionui trvxfightfinishchangepetlvui trvxfightui trvxfoodui trvxforestbattleui "
        "trvxfriendui trvxgainapproachui trvxgobattleui trvxhintsui trvxitempiecesmergeui trvxitempressui "
        "trvxitemsaleui trvxlaunchui trvxlevelgiftui trvxloginui trvxmailui trvxmainiconui "
        "trvxmainsceneui trvxmessageboxui trvxnoticeui trvxpetitemuseui trvxpetnewui trvxpetuseitemui "
        "trvxpetweardegreeitemui trvxpetwearitemui trvxplayerchangelvui trvxplayerheadui trvxplayerinfoui "
        "trvxpowerinfoui trvxquestinfoui trvxresultui trvxrewardflyui trvxrewardpressui trvxrewardui "
        "trvxselectmutilitemsui trvxshinypetcomeactivityui trvxsigninui trvxskillpressui trvxsmallruleui "
        "trvxstoreui trvxsystemtipsui trvxvipbuyui trvxwaitingui trvxguideui loginsceneui agetipui");
}

void TRVXABFileNameMgr::initSound() {
    Add("sound/trvx/", "trvxexpeditionbg trvxforestbg trvxmainstagebg trvxopeningbg");
    // The prefix may end in part of a file name: this adds "sound/trvx/trvxstagebg_1" to
    // "sound/trvx/trvxstagebg_6".
    AddNumbered("sound/trvx/trvxstagebg_", 1, 6);
    Add("sound/", "sfx_ui_close sfx_ui_open sfx_select");
}

void TRVXABFileNameMgr::initEfx() {
    AddNumbered("dependent/effect/effect", 1, 8);
    Add("dependent/shader/", "glintlogin");
    Add("effect/ui/",
        "battlewin ui_arrow_right ui_autofight ui_boxtips ui_chargetips ui_dailyweeklyboxtips "
        "ui_detectivetips ui_fightfailed ui_fightsuccess ui_forestboxtips ui_gradestar ui_guidecircle "
        "ui_huntingpetepic ui_huntingpetlegend ui_icontips ui_itemgreat ui_lotteryopen ui_megatips "
        "ui_onlinereward ui_paysuccess ui_petadvanceequip ui_petadvancelevelup ui_petintimacylevelup "
        "ui_petintimacyrandom ui_petstarcenter ui_petstarcenterblue ui_petstarcentergreen "
        "ui_petstarcenterorange ui_petstarcenterpurple ui_petstarcenterwhite ui_petstarlight "
        "ui_petstarpath ui_petstarup ui_pettrainbreak ui_pettrainexpup ui_pettrainlevelup "
        "ui_spriterisestar ui_spriteupdate ui_treasurechest ui_winstar");
    Add("effect/pet/", "petadvanceup petintimacyup petlevelup petstarup pettrainbreak");
    // The ranges are split so that a "_fly" name comes right after its number. Together the calls
    // cover 1001 to 1030 and 2001 to 2030 without a gap, 2006 being written out by hand, and add
    // three "_fly" names, 63 in all.
    AddNumbered("effect/skill/", 1001, 1010);
    Add("effect/skill/", "1010_fly");
    AddNumbered("effect/skill/", 1011, 1030);
    AddNumbered("effect/skill/", 2001, 2005);
    Add("effect/skill/", "2005_fly 2006 2006_fly");
    AddNumbered("effect/skill/", 2007, 2030);
}

void TRVXABFileNameMgr::initModel() {
    // All of these share one folder, so a further model there needs just its own word in the
    // string.
    Add("model/trvx/sprite/",
        "baihelinghu baiheyaohu baiheyouhu bingjinmenghu bingjinyouhu bingyuxielonggu cilijiqiren "
        "doujianzhanma duanzuixiewushen dundinusha heisenyeshu honglianshuijingshou hunpaijiuyouhou "
        "hunpaiwanmingwang jidiyoubao jinjiayandi jixiemuou juyihuoniao lieyihuoniao senluolingman "
        "senluoxianlu senluoyouya shengqiangtianqi shenhaifeiyu shouliekuanquan xiaoyihuoniao "
        "xinghuizuangshilong youminghaidaochuan zhanshumoyou zuzouemoling");
}

// The prefix is put before each word as it stands, with no "/" added, so a folder must bring its
// own. Empty pieces are dropped, and a doubled blank adds no bare prefix to the list.
void TRVXABFileNameMgr::Add(const std::string& prefix, std::string_view items) {
    for (const std::string& item : SplitNonEmpty(items)) {
        needABNameList.push_back(prefix + item);
    }
}

// Both ends are included: 1001 and 1010 add ten names. Numbers are not padded with zeros, and a
// `first` above `last` adds nothing. `last` must stay below the largest int, or the counter would
// overflow before the loop could end.
void TRVXABFileNameMgr::AddNumbered(const std::string& prefix, int first, int last) {
    for (int number = first; number <= last; ++number) {
        needABNameList.push_back(prefix + std::to_string(number));
    }
}

}  // namespace wm
