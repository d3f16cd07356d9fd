/*
 * Makes the people, stallions and names of the invented world by pairing words from short fixed
 * lists. Horses, owners, people and stallions take their words by a running number, while mares,
 * breeders and races draw them from the caller's Random and may repeat. The people and stallions
 * are built on first use and returned by reference to static lists, so pointers to them stay valid
 * and can serve as identities.
 */
#include "Names.h"

#include "Random.h"

#include <QStringList>

namespace qv::sample {
namespace {

QStringList Words(const char* text)
{
    // Adjacent literals join without a break, so a line inside a list must end in a space. A
    // doubled space would add an empty word.
    return QString(text).split(' ');
}

const QStringList kStems = Words("ミルファ ゼノリ カルヴェ ソルネ ティオラ ネブリ ハルヴィ フェズ モリュ ラゼナ "
                                 "ルクト ロヴィ ヴェスカ アズリオ イルメ ウルザ エルノ オルヴェ キュレ クヴァル "
                                 "ケルミ コルザ サヴィル シュネカ スヴェラ セルヴォ タルミ チェザ テルヴァ トルネカ "
                                 "ナヴェル ニルザ ヌーヴァ ノルテカ バルミオ ビゼル ブレノ ペルザ ホルミ マヴェリ "
                                 "ムルカ メルゼ ヤルナ ユヴェラ ヨルミ リュゼ レヴォナ ワルテ ガルミ ギゼラ "
                                 "グレヴォ ゲルナ ザルテ ジェルモ ズィーナ ゾルカ ダヴェル ディルモ ドルヴェ パルゼ "
                                 "ピオルカ プレザ ポルミ クゼル");
const QStringList kEndings =
    Words("アロー ウイング エコー オーロラ カノン クラウン グロウ コメット サージ シエル "
          "ジュエル スパーク セイル ソング タイド ダンス チャーム テンポ トーチ ドリーム "
          "ナイト ノヴァ ハープ バロン ビート ブリーズ ブレイズ フロスト ベル ホープ "
          "マーチ ミスト ムーン メロディ ライト ラッシュ リズム ルビー レイン ロード "
          "ワルツ アーチ イーグル エール オーブ ガスト キング クレスト ゲイル コーラル "
          "サンダー シャイン スター ストーム ソニック タクト デューク トレイル パール ピーク "
          "フレア ボルト リーフ ロンド ルーン アイリス ヴェール オーシャン カイト ギフト "
          "クォーツ グランツ コロナ サーガ シード ジェット スノー ソレイユ チェイス ティアラ "
          "ネオン パルス ファング プリズム ヘイズ ポラリス ミラージュ ユニゾン リボン レガート "
          "ロック");

// Each part of a person's name with its reading.
const QStringList kFamilyFronts =
    Words("霞:カスミ 鷺:サギ 楡:ニレ 燕:ツバメ 凪:ナギ 樫:カシ 柊:ヒイラギ 葦:アシ 雫:シズク 鶸:ヒワ "
          "蛍:ホタル 茜:アカネ 朧:オボロ");
const QStringList kFamilyBacks =
    Words("守:モリ 津:ツ 峰:ミネ 淵:ブチ 室:ムロ 殿:ドノ 郷:ゴウ 舘:ダテ 庭:ニワ 瀬:セ 苑:ゾノ");
const QStringList kGivenNames = Words(
    "奏馬:ソウマ 律:リツ 航平:コウヘイ 柾人:マサト 蓮司:レンジ 朔:サク 悠吾:ユウゴ 千景:チカゲ 伊織:イオリ 宗介:ソウスケ "
    "湊:ミナト 琴葉:コトハ 泰雅:タイガ 寛治:カンジ 旭:アサヒ 慎吾:シンゴ 澄人:スミト");

const QStringList kSireEndings = Words("ドール ガント リオス バルド");
const QStringList kMareEndings = Words("リーナ ネッタ ミーユ ローザ フィーネ");
const QStringList kRaceFronts = Words("星凪 霧笛 風待 月汐 朝凪 雲居 灯台 渡り鳥 水鏡 遠雷 銀砂 夕映");
const QStringList kRaceBacks = Words("台 野 ヶ丘 浜 峠");

// The number wraps round the list, so it may exceed the length but must not be negative. Side 0 is
// the text before the colon and side 1 the reading; a word without a colon comes back whole for
// side 0.
QString Part(const QStringList& parts, int number, int side = 0)
{
    return parts[number % parts.size()].section(':', side, side);
}

// The lists' lengths share no factor, so successive numbers go through every pairing.
QString FamilyName(int number, int side = 0)
{
    return Part(kFamilyFronts, number, side) + Part(kFamilyBacks, number, side);
}

// Number 1 becomes code 10001, 鷺津律, region 2. Multiples of 29 are visitors; of the rest, even
// numbers belong to the east and odd ones to the west. The ranges used below, 1 to 75 and 101 to
// 190, do not overlap, which keeps the codes of jockeys and trainers apart.
std::vector<Person> People(int first, int count, bool withApprentices)
{
    Random random(QString::number(first));
    std::vector<Person> people;
    for (int number = first; number < first + count; ++number) {
        const bool apprentice = withApprentices && number % 7 == 0;
        people.push_back({
            .code = QString::number(10'000 + number),
            .name = FamilyName(number) + Part(kGivenNames, number),
            .kana = FamilyName(number, 1) + ' ' + Part(kGivenNames, number, 1),
            .region = number % 29 == 0 ? 3 : 1 + number % 2,
            .skill = random.Unit() * (apprentice ? 0.4 : 1),
            .apprentice = apprentice ? random.Between(1, 3) : 0,
        });
    }
    return people;
}

std::vector<Sire> Stallions(int firstStem, int youngest)
{
    std::vector<Sire> sires;
    // The stems are indexed without wrapping, so the last number must stay below their count of
    // 64. The starts 0 and 30 used below share no stem, so no name is in both lists.
    for (int number = firstStem; number < firstStem + 30; ++number)
        sires.push_back({kStems[number] + Part(kSireEndings, number), 1 + number % 8, youngest + number % 11});
    return sires;
}

} // namespace

const std::vector<Person>& Jockeys()
{
    static const auto jockeys = People(1, 75, true);
    return jockeys;
}

const std::vector<Person>& Trainers()
{
    static const auto trainers = People(101, 90, false);
    return trainers;
}

const std::vector<Sire>& Sires()
{
    static const auto sires = Stallions(0, 7);
    return sires;
}

const std::vector<Sire>& DamSires()
{
    static const auto sires = Stallions(30, 20);
    return sires;
}

QString HorseName(int number)
{
    // 27 shares no factor with the 64 stems, nor 17 with the 91 endings, so all 5,824 pairs come
    // up before one repeats. Number 1 takes words 27 and 17, チェザテンポ. Changed lists need this
    // checked again.
    return Part(kStems, number * 27) + Part(kEndings, number * 17);
}

QString OwnerName(int number)
{
    // The shift of 5 gives owner 1 the name 鷺津 悠吾, where jockey 1 is 鷺津律.
    return number % 3 == 0 ? Part(kStems, number) + "レーシング"
                           : FamilyName(number) + ' ' + Part(kGivenNames, number + 5);
}

QString MareName(Random& random)
{
    // A statement of its own, because the operands of + have no fixed order and two draws in one
    // expression could swap.
    const QString stem = random.Pick(kStems);
    return stem + random.Pick(kMareEndings);
}

QString BreederName(Random& random)
{
    return random.Chance(0.6) ? FamilyName(random.Between(0, 40)) + "牧場" : random.Pick(kStems) + "ファーム";
}

QString RaceName(Random& random)
{
    const QString front = random.Pick(kRaceFronts);
    return front + random.Pick(kRaceBacks);
}

} // namespace qv::sample
