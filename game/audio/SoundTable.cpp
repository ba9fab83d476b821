/*
 * Reads the sound table through the content loader and checks it in a fixed order: the known kinds
 * with their clips, then unknown effect keys, then the music tracks. Later checks ask root.ok()
 * before reporting, so the first fault is the one kept. Clips are loaded here only to prove that
 * they can be; the table stores just their names.
 */
#include "game/audio/SoundTable.h"

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/data/ContentFile.h"

namespace game {

namespace {

// This list decides both which kinds the table must supply and which keys it may contain. A new
// TypeSound value needs an entry here and a name in typeSoundName, or its key is refused as
// unknown.
constexpr TypeSound kKinds[] = {TypeSound::SFX_Click,  TypeSound::SFX_Win,         TypeSound::SFX_Lose,
                                TypeSound::SFX_Switch, TypeSound::SFX_Pop,         TypeSound::SFX_SendMessage,
                                TypeSound::SFX_ReceiveMessage};

// "content/audio/sounds.json" gives "content/audio"; a bare file name gives ".", the current
// folder.
std::string folderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// The clip's own problem, or "" when it decodes.
std::string clipProblem(const std::string& folder, const std::string& clip) {
    // A slash or ".." could lead out of the audio folder. The test is a plain search, so a name
    // like "a..wav" is refused too.
    if (clip.empty() || clip.find('/') != std::string::npos || clip.find("..") != std::string::npos)
        return "must be a file name in the audio folder";
    std::string error;
    if (eng::AudioClip::loadWav(folder + "/" + clip, error)) return {};
    // Drops everything up to the first ": ", since the caller puts the clip's name in front
    // itself: "a.wav: bad header" becomes "bad header". A message without that separator is kept
    // whole.
    return error.substr(error.find(": ") == std::string::npos ? 0 : error.find(": ") + 2);
}

void readTable(eng::FieldReader& root, const std::string& folder, SoundTable& table) {
    root.onlyKeys({"effects", "music"});
    eng::FieldReader effects = root.child("effects");
    std::vector<std::string_view> names;
    for (TypeSound k : kKinds) names.push_back(typeSoundName(k));
    for (TypeSound k : kKinds) {
        std::vector<std::string> clips;
        effects.textList(typeSoundName(k), clips);
        // Leaving here keeps a list that could not be read from also being reported as empty.
        if (!root.ok()) break;
        if (clips.empty()) effects.fail(typeSoundName(k), "needs at least one clip");
        for (const std::string& c : clips)
            if (std::string why = clipProblem(folder, c); !why.empty() && root.ok())
                effects.fail(typeSoundName(k), "\"" + c.substr(0, 40) + "\": " + why);
        table.effects[k] = std::move(clips);
    }
    // Extra keys such as "SFX_Clik" are looked for only once the known kinds have passed.
    if (const nlohmann::json* given = effects.value(); given && root.ok())
        for (auto& [key, value] : given->items())
            if (std::find(names.begin(), names.end(), key) == names.end() && root.ok())
                effects.fail(key.substr(0, 40), "is not a sound kind");
    root.textMap("music", table.music);
    for (auto& [scene, clip] : table.music)
        if (std::string why = clipProblem(folder, clip); !why.empty() && root.ok())
            root.child("music").fail(scene.substr(0, 40), "\"" + clip.substr(0, 40) + "\": " + why);
}

}  // namespace

// These names serve as keys in the table and as the ending of cue asset names, as in
// "Cue_SFX_Click", so they must match the JSON exactly.
const char* typeSoundName(TypeSound kind) {
    switch (kind) {
        case TypeSound::SFX_Click: return "SFX_Click";
        case TypeSound::SFX_Win: return "SFX_Win";
        case TypeSound::SFX_Lose: return "SFX_Lose";
        case TypeSound::SFX_Switch: return "SFX_Switch";
        case TypeSound::SFX_Pop: return "SFX_Pop";
        case TypeSound::SFX_SendMessage: return "SFX_SendMessage";
        case TypeSound::SFX_ReceiveMessage: return "SFX_ReceiveMessage";
    }
    return "?";
}

std::optional<SoundTable> SoundTable::Load(const std::string& path, std::string& error) {
    // With no slash in the path, npos + 1 wraps round to 0 and the whole path is taken as the file
    // name.
    const std::string file = path.substr(path.find_last_of('/') + 1);
    return eng::loadContent<SoundTable>(path, file, error, [folder = folderOf(path)](eng::FieldReader& root, SoundTable& table) {
        readTable(root, folder, table);
    });
}

}  // namespace game
