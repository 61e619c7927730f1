/*
 * Turns the teams file and the squad files beside it into team records. Load parses the list,
 * ReadTeam builds one record per entry and ReadSquad fills its line-up, with FieldReader fetching
 * single values and swapping bad ones for defaults. Footballers stay plain, correctable structs
 * until their shirt numbers are settled, then become shared const data from which the squad
 * template is built. Problems with single values collect in one warnings list, passed by reference
 * through the readers and logged at the end. Only a fault in the teams file itself sets the error,
 * and the result then holds no teams.
 */
#include "game/core/TeamsFile.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/DataFile.h"
#include "engine/core/Log.h"

namespace game {

namespace {

using nlohmann::json;

// Reads the fields of one JSON object, replacing what is missing or out of range by a default
// and saying so. `where` names the object for the message ("ABC.json shooters[3]").
class FieldReader {
public:
    // Keeps references to the JSON object and to the warnings list, so both must outlive the
    // reader; only the place name is its own.
    FieldReader(const json& object, std::string where, std::vector<std::string>& warnings)
        : obj(object), place(std::move(where)), out(warnings) {}

    const std::string& Where() const { return place; }
    // The child writes to the same warnings list and extends the place, so a nested message reads
    // like "ABC.json shooters[3] appearance: 'hairTypeNum' is missing".
    FieldReader Child(const json& object, const std::string& name) const {
        return FieldReader(object, place + " " + name, out);
    }
    void Warn(const std::string& message) const { out.push_back(place + ": " + message); }
    // The pointer leads into the parsed document and is valid only as long as that is. A JSON null
    // counts as present, so it fails the caller's type check and is warned about there, even for
    // an optional field.
    const json* Find(const char* key, bool required) const {
        const auto it = obj.find(key);
        if (it == obj.end()) {
            if (required) Warn(std::string("'") + key + "' is missing");
            return nullptr;
        }
        return &*it;
    }

    // `required` decides only whether a missing key is reported; a wrong type or range is reported
    // either way. A wrong type gives the fallback, while a number out of range gives the nearest
    // bound: with 1 to 99, 120 becomes 99 and -4 becomes 1.
    int Int(const char* key, int fallback, int lo, int hi, bool required = true) const {
        const json* value = Find(key, required);
        if (!value) return fallback;
        // The parser takes 70.0 for a floating-point number, so it is refused here, not rounded.
        if (!value->is_number_integer()) {
            Warn(std::string("'") + key + "' is not a whole number; using " + std::to_string(fallback));
            return fallback;
        }
        // Read wider than int so that a number such as 3000000000 meets the range test whole and
        // is clamped, instead of being cut down first.
        const long long read = value->get<long long>();
        if (read < lo || read > hi) {
            const int clamped = static_cast<int>(std::clamp<long long>(read, lo, hi));
            Warn(std::string("'") + key + "' " + std::to_string(read) + " is outside " + std::to_string(lo) +
                 " to " + std::to_string(hi) + "; using " + std::to_string(clamped));
            return clamped;
        }
        return static_cast<int>(read);
    }

    float Float(const char* key, float fallback, float lo, float hi, bool required = true) const {
        const json* value = Find(key, required);
        if (!value) return fallback;
        // Whole numbers pass too, so 8 and 8.0 read alike.
        if (!value->is_number()) {
            Warn(std::string("'") + key + "' is not a number; using " + Text(fallback));
            return fallback;
        }
        const double read = value->get<double>();
        if (!(read >= lo && read <= hi)) {
            const float clamped = read < lo ? lo : hi;
            Warn(std::string("'") + key + "' " + Text(static_cast<float>(read)) + " is outside " + Text(lo) +
                 " to " + Text(hi) + "; using " + Text(clamped));
            return clamped;
        }
        return static_cast<float>(read);
    }

    bool Bool(const char* key, bool fallback, bool required = true) const {
        const json* value = Find(key, required);
        if (!value) return fallback;
        if (!value->is_boolean()) {
            Warn(std::string("'") + key + "' is not true or false; using " + (fallback ? "true" : "false"));
            return fallback;
        }
        return value->get<bool>();
    }

    std::string String(const char* key, const std::string& fallback, bool required = true) const {
        const json* value = Find(key, required);
        if (!value) return fallback;
        // An empty text is treated like a wrong type: names and file names are built from these
        // values.
        if (!value->is_string() || value->get<std::string>().empty()) {
            Warn(std::string("'") + key + "' is not a text; using \"" + fallback + "\"");
            return fallback;
        }
        return value->get<std::string>();
    }

    engine::Vector4 Color(const char* key, const engine::Vector4& fallback, bool required = true) const {
        const json* value = Find(key, required);
        if (!value) return fallback;
        if (auto parsed = ParseColor(*value)) return *parsed;
        Warn(std::string("'") + key + "' is not a colour like \"#1a2b3c\"");
        return fallback;
    }

    // Takes "#rrggbb" or "#rrggbbaa" in either letter case. It gives no warning of its own, so
    // each caller words the message. Without the last pair the fourth channel keeps its 1.
    static std::optional<engine::Vector4> ParseColor(const json& value) {
        if (!value.is_string()) return std::nullopt;
        const std::string text = value.get<std::string>();
        if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
        std::array<float, 4> channels{0.0f, 0.0f, 0.0f, 1.0f};
        // Channel c starts at character 1 + 2c, so 7 characters give three passes and 9 give four.
        for (size_t c = 0; c * 2 + 1 < text.size(); ++c) {
            int byte = 0;
            for (size_t k = 1 + c * 2; k < 3 + c * 2; ++k) {
                const char h = text[k];
                const int digit = (h >= '0' && h <= '9')   ? h - '0'
                                  : (h >= 'a' && h <= 'f') ? h - 'a' + 10
                                  : (h >= 'A' && h <= 'F') ? h - 'A' + 10
                                                           : -1;
                if (digit < 0) return std::nullopt;
                // For "1a" this runs 1, then 1 * 16 + 10 = 26, which is stored as 26 / 255, about
                // 0.102.
                byte = byte * 16 + digit;
            }
            channels[c] = static_cast<float>(byte) / 255.0f;
        }
        return engine::Vector4(channels[0], channels[1], channels[2], channels[3]);
    }

private:
    // A stream prints 0.5 as "0.5", where std::to_string would put "0.500000" into the message.
    static std::string Text(float value) {
        std::ostringstream text;
        text << value;
        return text.str();
    }

    const json& obj;
    std::string place;
    std::vector<std::string>& out;
};

// Takes the place of an entry of the wrong kind or an unreadable file, so that each lookup misses
// and the defaults apply. It must be a lasting object, because FieldReader keeps a reference to
// it.
const json kEmptyObject = json::object();

// Parses a whole file; on failure says why, naming the file.
std::optional<json> ReadJson(const std::filesystem::path& file, std::string& error) {
    std::string text;
    std::string why;
    if (!engine::DataFile::Read(file, text, why, TeamsFile::kMaxFileBytes)) {
        error = file.string() + ": cannot be read (" + why + ")";
        return std::nullopt;
    }
    // With exceptions switched off, the parser reports a syntax error by returning a discarded
    // value, which is tested next.
    json parsed = json::parse(text, nullptr, false);
    if (parsed.is_discarded()) {
        error = file.string() + ": is not valid JSON";
        return std::nullopt;
    }
    return parsed;
}

// The two plain colours are set before any early return, so a flag leaves here with at least two
// colours on every path.
FlagDesign ReadFlag(const FieldReader& team) {
    FlagDesign flag;
    flag.colors = {{1.0f, 1.0f, 1.0f, 1.0f}, {0.5f, 0.5f, 0.5f, 1.0f}};
    const json* value = team.Find("flag", true);
    if (!value) return flag;
    if (!value->is_object()) {
        team.Warn("'flag' is not an object; using a plain flag");
        return flag;
    }
    const FieldReader reader = team.Child(*value, "flag");
    const std::string pattern = reader.String("pattern", "horizontal");
    if (auto known = FlagDesign::PatternFromName(pattern)) {
        flag.pattern = *known;
    } else {
        reader.Warn("unknown pattern '" + pattern + "'; using horizontal stripes");
    }
    const json* colors = reader.Find("colors", true);
    if (!colors) return flag;
    std::vector<engine::Vector4> read;
    if (colors->is_array()) {
        for (const json& c : *colors) {
            // Unreadable colours are dropped silently; the size comparison below notices that some
            // are gone.
            if (auto parsed = FieldReader::ParseColor(c)) read.push_back(*parsed);
        }
    }
    // Three entries with one unreadable leave two, which are used with a warning; five good ones
    // are cut to three. With fewer than two left the plain colours stay, but the pattern read
    // above is kept.
    if (!colors->is_array() || read.size() != colors->size() || read.size() < 2 || read.size() > 3) {
        reader.Warn("'colors' must be two or three colours like \"#1a2b3c\"");
        if (read.size() > 3) read.resize(3);
        if (read.size() < 2) return flag;
    }
    flag.colors = std::move(read);
    return flag;
}

// A stand-in for a footballer the squad file lacks: average for the team, nothing special.
FootballerData StandIn(int num, int mainPos, bool keeper, int teamOverall) {
    FootballerData f;
    f.actorName = (keeper ? "Keeper " : "Player ") + std::to_string(num);
    f.num = num;
    f.mainPos = mainPos;
    f.isKeeper = keeper;
    // Five below the team's rating, but not under 40: a team of 70 gives 65, a team of 42 gives 40
    // and not 37.
    const int power = std::clamp(teamOverall - 5, 40, 99);
    f.posPowers = {power, power, power};
    f.overall = power;
    f.penaltyPower = 8.0f;
    f.freekickPower = 6.0f;
    return f;
}

FootballerData ReadFootballer(const FieldReader& r, bool keeper, int teamOverall, int fallbackNum) {
    FootballerData f = StandIn(fallbackNum, keeper ? 0 : 1, keeper, teamOverall);
    f.actorName = r.String("actorName", f.actorName);
    f.num = r.Int("num", fallbackNum, 1, 99);
    // A keeper may leave his position out without a warning and stays at 0; an outfielder without
    // one is reported and gets 1.
    f.mainPos = r.Int("mainPos", f.mainPos, 0, 2, !keeper);
    if (const json* powers = r.Find("posPowers", !keeper)) {
        if (powers->is_array() && powers->size() == 3 &&
            std::all_of(powers->begin(), powers->end(),
                        [](const json& p) { return p.is_number_integer(); })) {
            for (size_t i = 0; i < 3; ++i) f.posPowers[i] = std::clamp((*powers)[i].get<int>(), 1, 99);
        } else {
            r.Warn("'posPowers' must be three whole numbers");
        }
    }
    // Must follow mainPos and posPowers, since it falls back on the power at the main position:
    // powers 60, 75, 70 with mainPos 1 give 75. The index is valid because mainPos was held to 0
    // to 2. Only a keeper is warned about when the rating is missing.
    f.overall = r.Int("overall", f.posPowers[static_cast<size_t>(f.mainPos)], 1, 99, keeper);
    f.isLeftFoot = r.Bool("isLeftFoot", false);
    f.penaltyPower = r.Float("penaltyPower", f.penaltyPower, 0.0f, 20.0f);
    f.freekickPower = r.Float("freekickPower", f.freekickPower, 0.0f, 20.0f);
    f.shootPower = r.Float("shootPower", f.shootPower, 5.0f, 25.0f);
    f.canShootTopOfWall = r.Bool("canShootTopOfWall", false);
    f.canTrivela = r.Bool("canTrivela", false);
    f.heightVal = r.Float("heightVal", f.heightVal, 1.5f, 2.2f);
    f.tiredValue = r.Float("tiredValue", f.tiredValue, 0.0f, 1.0f, false);
    f.ratingValue = r.Float("ratingValue", f.ratingValue, 0.0f, 10.0f, false);
    f.isKeeper = keeper;
    if (keeper) {
        // Squads may leave the free-kick skills out: they follow the keeper's rating then.
        const float fromOverall = std::clamp((static_cast<float>(f.overall) - 50.0f) / 2.5f, 0.0f, 20.0f);
        // An overall of 75 gives (75 - 50) / 2.5 = 10, 99 gives 19.6, and 50 or less gives 0.
        f.jumpingReach = r.Float("jumpingReach", fromOverall, 0.0f, 20.0f, false);
        f.reflexes = r.Float("reflexes", fromOverall, 0.0f, 20.0f, false);
    }
    // A missing appearance is reported by Find, one of the wrong kind by the else branch below;
    // either way the footballer keeps the default looks.
    if (const json* look = r.Find("appearance", true); look && look->is_object()) {
        const FieldReader a = r.Child(*look, "appearance");
        FootballerAppearance& app = f.appearance;
        // The constants are counts, so the highest index allowed is one less.
        app.skinToneNum = a.Int("skinToneNum", 0, 0, FootballerAppearance::kSkinTones - 1);
        app.eyeColorNum = a.Int("eyeColorNum", 0, 0, FootballerAppearance::kEyeColors - 1);
        app.hairTypeNum = a.Int("hairTypeNum", 0, 0, 2);
        app.hairColorNum = a.Int("hairColorNum", 0, 0, FootballerAppearance::kHairColors - 1);
        app.beardTypeNum = a.Int("beardTypeNum", 0, 0, 3);
        app.beardColorNum = a.Int("beardColorNum", 0, 0, FootballerAppearance::kHairColors - 1);
        app.shirtNumColorNum =
            a.Int("shirtNumColorNum", 0, 0, FootballerAppearance::kShirtNumColors - 1, false);
    } else if (look) {
        r.Warn("'appearance' is not an object");
    }
    return f;
}

// Reads `count` footballers from an array, padding with stand-ins and ignoring extras.
std::vector<FootballerData> ReadFootballers(const FieldReader& squad, const char* key, size_t count,
                                            bool keepers, int teamOverall) {
    std::vector<FootballerData> out;
    const json* list = squad.Find(key, true);
    if (list && !list->is_array()) {
        squad.Warn(std::string("'") + key + "' is not a list");
        list = nullptr;
    }
    if (list && list->size() != count) {
        squad.Warn(std::string("'") + key + "' has " + std::to_string(list->size()) + " footballers, not " +
                   std::to_string(count) +
                   (list->size() < count ? "; filling up with stand-ins" : "; ignoring the rest"));
    }
    // Runs exactly `count` times whatever the file holds; ReadSquad relies on this when it takes
    // keepers[0] and keepers[1] without a check.
    for (size_t i = 0; i < count; ++i) {
        const int fallbackNum = keepers ? (i == 0 ? 1 : 18) : static_cast<int>(i) + 2;
        const int standInPos = keepers ? 0 : static_cast<int>(i % 3);
        if (!list || i >= list->size()) {
            out.push_back(StandIn(fallbackNum, standInPos, keepers, teamOverall));
            continue;
        }
        const json& entry = (*list)[i];
        const FieldReader r = squad.Child(entry.is_object() ? entry : kEmptyObject,
                                          std::string(key) + "[" + std::to_string(i) + "]");
        if (!entry.is_object()) {
            r.Warn("not an object; using a stand-in");
            out.push_back(StandIn(fallbackNum, standInPos, keepers, teamOverall));
            continue;
        }
        out.push_back(ReadFootballer(r, keepers, teamOverall, fallbackNum));
    }
    return out;
}

// Line-ups and saved line-ups find footballers by shirt number, so numbers must be unique.
void MakeShirtNumbersUnique(std::vector<FootballerData*>& squad, const FieldReader& where) {
    std::set<int> used;
    // The first holder of a number keeps it, so the order of the list decides who is renumbered. A
    // new number can in turn displace a later footballer: 5, 5, 1 becomes 5, 1, 2.
    for (FootballerData* f : squad) {
        if (used.insert(f->num).second) continue;
        int free = 1;
        while (used.count(free)) ++free;
        where.Warn("shirt number " + std::to_string(f->num) + " of " + f->actorName + " is taken; using " +
                   std::to_string(free));
        f->num = free;
        used.insert(free);
    }
}

// Returns a complete squad even when the file is missing or broken. It reads the team's names,
// overall and flag, so these must be set before the call.
std::shared_ptr<SquadData> ReadSquad(const std::filesystem::path& file, const TeamsScriptable& team,
                                     std::vector<std::string>& warnings) {
    std::string error;
    std::optional<json> parsed;
    // The short name is part of the file's path, so nothing is opened unless it passes the check.
    // In that case the error stays empty and the warning below says "no squad file".
    if (TeamsFile::IsValidShortName(team.flagNameShort)) parsed = ReadJson(file, error);
    if (parsed && !parsed->is_object()) {
        error = file.string() + ": is not a JSON object";
        parsed.reset();
    }
    if (!parsed) {
        warnings.push_back((error.empty() ? team.flagName + ": no squad file" : error) +
                           "; using a stand-in squad");
    }
    // The readers below refer to this object, so `parsed` has to live until the function ends.
    const json& root = parsed ? *parsed : kEmptyObject;
    const FieldReader r(root, file.filename().string(), warnings);
    auto squad = std::make_shared<SquadData>();
    // A broken file has been reported once; its missing fields need no more lines.
    const bool required = parsed.has_value();
    squad->formationSortNum = r.Int("formationSortNum", 2, 1, 8, required);
    squad->playingStyle = r.Int("playingStyle", 3, 1, 5, required);
    squad->penaltyUserNum = r.Int("penaltyUserNum", 0, 0, 10, required);
    squad->freekickUserNum = r.Int("freekickUserNum", 0, 0, 9, required);
    squad->teamMainShirtColor = r.Color("teamMainShirtColor", squad->teamMainShirtColor, required);
    squad->teamShirtNumColor = r.Color("teamShirtNumColor", squad->teamShirtNumColor, required);
    squad->teamKeeperShirtColor = r.Color("teamKeeperShirtColor", squad->teamKeeperShirtColor, required);
    squad->teamKeeperNumColor = r.Color("teamKeeperNumColor", squad->teamKeeperNumColor, required);
    squad->teamShirtAmblem = team.flagImage;

    // ReadFootballers reports missing lists without asking whether they are required. For a broken
    // file its messages therefore go to this list, which is thrown away.
    std::vector<std::string> quiet;
    const FieldReader quietReader(root, r.Where(), quiet);
    const FieldReader& lists = required ? r : quietReader;
    std::vector<FootballerData> shooters =
        ReadFootballers(lists, "shooters", SquadData::kOutfieldSize, false, team.overall);
    std::vector<FootballerData> keepers = ReadFootballers(lists, "keepers", 2, true, team.overall);
    // Holds pointers into the two vectors, so neither may grow or be moved from until the
    // renumbering is done. Outfielders come first, so in a clash with a keeper it is the keeper
    // who gets a new number.
    std::vector<FootballerData*> everyone;
    for (auto& f : shooters) everyone.push_back(&f);
    for (auto& f : keepers) everyone.push_back(&f);
    MakeShirtNumbersUnique(everyone, r);

    // The footballers become const here, so any correction to them has to happen above.
    for (auto& f : shooters)
        squad->shooters.emplace_back(std::make_shared<const FootballerData>(std::move(f)));
    squad->keeper = FootballerTemplate(std::make_shared<const FootballerData>(std::move(keepers[0])));
    squad->keeper2 = FootballerTemplate(std::make_shared<const FootballerData>(std::move(keepers[1])));
    return squad;
}

// Index 0 gives "TAA", 26 gives "TBA" and 36 gives "TBK": valid short names, different for each
// place in the list.
std::string DefaultShortName(int index) {
    std::string name = "T";
    name += static_cast<char>('A' + index / 26 % 26);
    name += static_cast<char>('A' + index % 26);
    return name;
}

// Hands back a usable record whatever the entry is. For an entry that is no object, `required` is
// false, so one warning covers it instead of one per field.
std::shared_ptr<TeamsScriptable> ReadTeam(const json& entry, int index,
                                          const std::filesystem::path& teamsFile,
                                          std::vector<std::string>& warnings) {
    auto team = std::make_shared<TeamsScriptable>();
    const std::string where = teamsFile.filename().string() + " teams[" + std::to_string(index) + "]";
    const FieldReader r(entry.is_object() ? entry : kEmptyObject, where, warnings);
    if (!entry.is_object()) r.Warn("not an object; using a stand-in team");
    const bool required = entry.is_object();

    team->teamNum = r.Int("teamNum", index, 0, 1000, required);
    // A team's number is used as its index, so the place in the list wins over the file. A missing
    // number has already fallen back to the index and causes no second warning.
    if (team->teamNum != index) {
        r.Warn("'teamNum' " + std::to_string(team->teamNum) + " is not its place in the list; using " +
               std::to_string(index));
        team->teamNum = index;
    }
    team->flagName = r.String("flagName", "Team " + std::to_string(index + 1), required);
    team->flagNameShort = r.String("flagNameShort", DefaultShortName(index), required);
    // Has to be settled before the squad is read, because the name picks the squad file.
    if (!TeamsFile::IsValidShortName(team->flagNameShort)) {
        r.Warn("'flagNameShort' \"" + team->flagNameShort + "\" is not three capital letters; using " +
               DefaultShortName(index));
        team->flagNameShort = DefaultShortName(index);
    }
    team->overall = r.Int("overall", 70, 1, 99, required);
    team->exp = r.Int("exp", 70, 1, 99, required);
    team->openLevel = r.Int("openLevel", 0, -1, 10, required);
    team->buyGems = r.Int("buyGems", 0, 0, 100000, required);
    team->playoffTeam = r.Bool("playoffTeam", false, required);
    team->groupNum = r.Int("groupNum", 0, 0, 7, required);
    team->fanColor1 = r.Int("fanColor1", 0, 0, 1000, false);
    team->fanColor2 = r.Int("fanColor2", 0, 0, 1000, false);
    team->coachNum = r.Int("coachNum", 0, 0, 1000, false);
    // The key is "americaCup", unlike the field's name. Leaving it out is normal and gives -1, no
    // place in the cup.
    team->americaCupNum = r.Int("americaCup", -1, -1, 9, false);
    if (const json* oppos = r.Find("groupOppos", required)) {
        // All or nothing: one bad opponent leaves all three at 0. The type is tested before the
        // value is fetched, because get<int>() throws on a text.
        const bool good =
            oppos->is_array() && oppos->size() == TeamsScriptable::kGroupMatchDays &&
            std::all_of(oppos->begin(), oppos->end(), [](const json& o) {
                return o.is_number_integer() && o.get<int>() >= 0 && o.get<int>() < TeamsFile::kTeamCount;
            });
        if (good) {
            for (size_t d = 0; d < 3; ++d) team->groupOppos[d] = (*oppos)[d].get<int>();
        } else {
            r.Warn("'groupOppos' must be three team numbers 0 to 36");
        }
    }
    team->flagImage = required ? ReadFlag(r)
                               : FlagDesign{FlagDesign::Pattern::HorizontalStripes,
                                            {{1.0f, 1.0f, 1.0f, 1.0f}, {0.5f, 0.5f, 0.5f, 1.0f}}};
    team->SetSquad(ReadSquad(TeamsFile::SquadFileFor(teamsFile, team->flagNameShort), *team, warnings));
    return team;
}

}  // namespace

// Compares plain character ranges, so the result does not depend on the locale, and accented
// letters are refused.
bool TeamsFile::IsValidShortName(const std::string& shortName) {
    return shortName.size() == 3 &&
           std::all_of(shortName.begin(), shortName.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// "teams/teams.json" and "ABC" give "teams/squads/ABC.json".
std::filesystem::path TeamsFile::SquadFileFor(const std::filesystem::path& teamsFile,
                                              const std::string& shortName) {
    return teamsFile.parent_path() / "squads" / (shortName + ".json");
}

// Each early return leaves the team list empty and the error set, so a caller sees either all the
// teams or none.
TeamsFile::Result TeamsFile::Load(const std::filesystem::path& teamsFile) {
    Result result;
    std::optional<json> root = ReadJson(teamsFile, result.error);
    if (!root) return result;
    // Only an object is searched; anything else gets end() as a placeholder. The order of the
    // tests below keeps end() from being dereferenced.
    const auto list = root->is_object() ? root->find("teams") : root->end();
    if (!root->is_object() || list == root->end() || !list->is_array()) {
        result.error = teamsFile.string() + ": needs a \"teams\" list";
        return result;
    }
    // The count must match exactly, since opponents are stored as numbers from 0 to 36 and index
    // this list.
    if (list->size() != kTeamCount) {
        result.error = teamsFile.string() + ": has " + std::to_string(list->size()) +
                       " teams; the tournament needs " + std::to_string(kTeamCount);
        return result;
    }
    std::set<std::string> shortNames;
    for (int i = 0; i < kTeamCount; ++i) {
        auto team = ReadTeam((*list)[static_cast<size_t>(i)], i, teamsFile, result.warnings);
        // A repeated name is only reported. Both teams stay in the list and each reads the same
        // file into a squad of its own.
        if (!shortNames.insert(team->flagNameShort).second) {
            result.warnings.push_back(teamsFile.filename().string() + " teams[" + std::to_string(i) +
                                      "]: short name " + team->flagNameShort +
                                      " is used twice; both share a squad");
        }
        result.teams.push_back(std::move(team));
    }
    for (const std::string& warning : result.warnings) engine::Log::Warning(warning);
    return result;
}

}  // namespace game
