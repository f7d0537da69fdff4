/*
 * Loads the look of the events from a content table and ties each JSON key to its private field.
 * The table is read on the first BuiltIn call, and later calls return the same object.
 */
#include "game/modes/assets/EventDisplaySettings.h"

#include "engine/core/Files.h"

const EventDisplaySettings& EventDisplaySettings::BuiltIn()
{
    // A function-local static is initialised once, even when several threads arrive together, and
    // lives until the program ends. A table that changes after the first call is therefore not
    // read again.
    static const EventDisplaySettings settings =
        Resources::Table<EventDisplaySettings>("properties/EventDisplaySettings");
    return settings;
}

// The keys are plain strings that the compiler cannot check against the fields, so a key renamed
// here must be renamed in the table as well. A new field needs its own line here.
void EventDisplaySettings::Members(JsonMembers& member)
{
    member("StandardBackgroundSprite", _standardBackgroundSprite);
    member("StandardScoreBackgroundColor", _standardScoreBackgroundColor);
    member("StandardRackBackgroundColor", _standardRackBackgroundColor);
    member("ShowdownBackgroundSprite", _showdownBackgroundSprite);
    member("ShowdownScoreBackgroundColor", _showdownScoreBackgroundColor);
    member("ShowdownRackBackgroundColor", _showdownRackBackgroundColor);
    member("BlitzBackgroundSprite", _blitzBackgroundSprite);
    member("BlitzScoreBackgroundColor", _blitzScoreBackgroundColor);
    member("BlitzRackBackgroundColor", _blitzRackBackgroundColor);
    member("HighscoreBackgroundSprite", _highscoreBackgroundSprite);
    member("HighscoreScoreBackgroundColor", _highscoreScoreBackgroundColor);
    member("HighscoreRackBackgroundColor", _highscoreRackBackgroundColor);
    member("TotaliserBackgroundSprite", _totaliserBackgroundSprite);
    member("TotaliserScoreBackgroundColor", _totaliserScoreBackgroundColor);
    member("TotaliserRackBackgroundColor", _totaliserRackBackgroundColor);
    member("SoloBackgroundSprite", _soloBackgroundSprite);
    member("SoloScoreBackgroundColor", _soloScoreBackgroundColor);
    member("SoloRackBackgroundColor", _soloRackBackgroundColor);
    member("JourneyBackgroundSprite", _journeyBackgroundSprite);
    member("JourneyScoreBackgroundColor", _journeyScoreBackgroundColor);
    member("JourneyRackBackgroundColor", _journeyRackBackgroundColor);
    // The daily challenge has a picture and a rack colour but no score colour, so the usual three
    // keys are two here.
    member("DailyChallengeBackgroundSprite", _dailyChallengeBackgroundSprite);
    member("DailyChallengeRackBackgroundColor", _dailyChallengeRackBackgroundColor);
    // From here on each key stands alone: one picture path per button, with no colours beside it.
    member("HighscoreHomeButton", _highscoreHomeButton);
    member("TotaliserHomeButton", _totaliserHomeButton);
    member("SkyGardenHomeButton", _skyGardenHomeButton);
    member("BirthdayHomeButton", _birthdayHomeButton);
    member("CityNightHomeButton", _cityNightHomeButton);
    member("CountryRoadsHomeButton", _countryRoadsHomeButton);
    member("ChristmasHomeButton", _christmasHomeButton);
    member("ValentinesHomeButton", _valentinesHomeButton);
    member("EasterHomeButton", _easterHomeButton);
    member("TuttiFruttiHomeButton", _tuttiFruttiHomeButton);
    member("CafeDreamsHomeButton", _cafeDreamsHomeButton);
    member("SummerHomeButton", _summerHomeButton);
}
