#pragma once
// The boxes of a statistics tab. Each reads the profile when it is built and at every refresh:
// a level's own record ("Survival_Fulmix", "Survival_Twister", "Survival_Space"), or for
// "Survival_Global" the career record that the profile sums over the survival levels.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Core/Asset/IPackAssets.h"
#include "game/Bll/Model/Game/Mode/Survival/LevelData.h"
#include "game/Com/Ui/Uca/Option/UcDarkCard.h"
#include "platform/display/TextField.h"

namespace Vx {

inline constexpr std::string_view kSurvivalGlobal = "Survival_Global";

// The record shown for a level full name: the career record for "Survival_Global", else the
// profile's record of that level (zeros when the profile has none).
LevelData StatRecordOf(std::string_view levelFullname);

// One line: an icon of "UiCom" and, right of it, its text.
class UcStatInfo : public display::DisplayObjectContainer {
  public:
    static constexpr double kHeight = 28;
    UcStatInfo(std::string_view icon, std::string text, Ludora::IPackAssets* asset);
    std::shared_ptr<display::TextField> txt;
};

// The level's best score ("Best Score: " and the score; on the career tab the sum of the levels').
class BestScoreInfo : public UcDarkCard {
  public:
    BestScoreInfo(Ludora::IPackAssets* asset, std::string levelFullname);
    void refresh();

    LevelData levelData;
    std::shared_ptr<display::TextField> txtBestScore;

  private:
    std::string _levelFullname;
};

// A box of titled lines, each with its icon, rewritten from a record at every refresh.
class StatLinesBox : public UcDarkCard {
  public:
    struct Line {
        std::string_view icon;
        std::string_view label;
        // The value's text from the record shown.
        std::string (*value)(const LevelData&);
    };
    const std::vector<std::shared_ptr<UcStatInfo>>& lines() const { return _lines; }

  protected:
    StatLinesBox(Ludora::IPackAssets* asset, std::string_view title, std::vector<Line> lines);
    void write(const LevelData& record);

  private:
    std::vector<Line> _spec;
    std::vector<std::shared_ptr<UcStatInfo>> _lines;
};

// The figures of the level's best game (level tabs).
class BestScoreStat : public StatLinesBox {
  public:
    BestScoreStat(Ludora::IPackAssets* asset, std::string levelFullname);
    void refresh();

    LevelData levelData;

  private:
    std::string _levelFullname;
};

// The career figures over every survival level, with the gift level (career tab).
class CarrerStat : public StatLinesBox {
  public:
    explicit CarrerStat(Ludora::IPackAssets* asset);
    void refresh();

    LevelData levelData;
};

}  // namespace Vx
