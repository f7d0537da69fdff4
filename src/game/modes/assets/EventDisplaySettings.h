/*
 * Holds the pictures and colours that tell the kinds of event apart, as plain values behind
 * read-only getters. BuiltIn gives the shared instance filled from the content table, and Members
 * links the table's keys to the private fields. Colours are nested objects with their own Members,
 * so each channel can be left out on its own. Only paths are kept here; loading a picture is left
 * to the code that uses it.
 */
#pragma once

#include "engine/core/Json.h"

#include <QString>

/// A colour with channels from 0 to 1. A channel left out reads as 1.
struct DisplayColour {
    // Opaque white until filled. Members repeats the same 1 for each channel, and the two must
    // agree, or a fresh colour would differ from one read from an empty object.
    float r = 1, g = 1, b = 1, a = 1;

    // Compares the four floats exactly, without tolerance: colours with r at 0.5 and 0.5001 are
    // unequal.
    bool operator==(const DisplayColour&) const = default;

    void Members(JsonMembers& member)
    {
        // An object with only r 0.2 and b 0.4 reads as (0.2, 1, 0.4, 1), so a colour written
        // without alpha is opaque.
        member.WithDefault("r", r, 1);
        member.WithDefault("g", g, 1);
        member.WithDefault("b", b, 1);
        member.WithDefault("a", a, 1);
    }
};

/// The look of each kind of event: the board background picture and the score and rack colours, and the home-screen
/// buttons. Pictures are resource paths. Read from the content table "properties/EventDisplaySettings".
class EventDisplaySettings {
public:
    // The instance lasts until the program ends, so callers may keep this reference and those its
    // getters return.
    static const EventDisplaySettings& BuiltIn();

    // The getters return references to the fields rather than copies. On an instance other than
    // the BuiltIn one they are valid only as long as that object lives.
    const QString& StandardBackgroundSprite() const { return _standardBackgroundSprite; }
    const DisplayColour& StandardScoreBackgroundColor() const { return _standardScoreBackgroundColor; }
    const DisplayColour& StandardRackBackgroundColor() const { return _standardRackBackgroundColor; }
    const QString& ShowdownBackgroundSprite() const { return _showdownBackgroundSprite; }
    const DisplayColour& ShowdownScoreBackgroundColor() const { return _showdownScoreBackgroundColor; }
    const DisplayColour& ShowdownRackBackgroundColor() const { return _showdownRackBackgroundColor; }
    const QString& BlitzBackgroundSprite() const { return _blitzBackgroundSprite; }
    const DisplayColour& BlitzScoreBackgroundColor() const { return _blitzScoreBackgroundColor; }
    const DisplayColour& BlitzRackBackgroundColor() const { return _blitzRackBackgroundColor; }
    const QString& HighscoreBackgroundSprite() const { return _highscoreBackgroundSprite; }
    const DisplayColour& HighscoreScoreBackgroundColor() const { return _highscoreScoreBackgroundColor; }
    const DisplayColour& HighscoreRackBackgroundColor() const { return _highscoreRackBackgroundColor; }
    const QString& TotaliserBackgroundSprite() const { return _totaliserBackgroundSprite; }
    const DisplayColour& TotaliserScoreBackgroundColor() const { return _totaliserScoreBackgroundColor; }
    const DisplayColour& TotaliserRackBackgroundColor() const { return _totaliserRackBackgroundColor; }
    const QString& SoloBackgroundSprite() const { return _soloBackgroundSprite; }
    const DisplayColour& SoloScoreBackgroundColor() const { return _soloScoreBackgroundColor; }
    const DisplayColour& SoloRackBackgroundColor() const { return _soloRackBackgroundColor; }
    const QString& JourneyBackgroundSprite() const { return _journeyBackgroundSprite; }
    const DisplayColour& JourneyScoreBackgroundColor() const { return _journeyScoreBackgroundColor; }
    const DisplayColour& JourneyRackBackgroundColor() const { return _journeyRackBackgroundColor; }
    // This kind offers no score colour, so code that treats the kinds alike needs a case of its
    // own for the daily challenge.
    const QString& DailyChallengeBackgroundSprite() const { return _dailyChallengeBackgroundSprite; }
    const DisplayColour& DailyChallengeRackBackgroundColor() const { return _dailyChallengeRackBackgroundColor; }

    // Highscore and Totaliser have a board look above as well as a button; the other names here
    // have a button only.
    const QString& HighscoreHomeButton() const { return _highscoreHomeButton; }
    const QString& TotaliserHomeButton() const { return _totaliserHomeButton; }
    const QString& SkyGardenHomeButton() const { return _skyGardenHomeButton; }
    const QString& BirthdayHomeButton() const { return _birthdayHomeButton; }
    const QString& CityNightHomeButton() const { return _cityNightHomeButton; }
    const QString& CountryRoadsHomeButton() const { return _countryRoadsHomeButton; }
    const QString& ChristmasHomeButton() const { return _christmasHomeButton; }
    const QString& ValentinesHomeButton() const { return _valentinesHomeButton; }
    const QString& EasterHomeButton() const { return _easterHomeButton; }
    const QString& TuttiFruttiHomeButton() const { return _tuttiFruttiHomeButton; }
    const QString& CafeDreamsHomeButton() const { return _cafeDreamsHomeButton; }
    const QString& SummerHomeButton() const { return _summerHomeButton; }

    // Not const, because it passes the fields themselves to the visitor, which may fill them.
    void Members(JsonMembers& member);

private:
    // In a default-made object the paths are null strings and the colours opaque white. A field
    // added here also needs a getter and a key in Members, or it keeps that starting value.
    QString _standardBackgroundSprite;
    DisplayColour _standardScoreBackgroundColor, _standardRackBackgroundColor;
    QString _showdownBackgroundSprite;
    DisplayColour _showdownScoreBackgroundColor, _showdownRackBackgroundColor;
    QString _blitzBackgroundSprite;
    DisplayColour _blitzScoreBackgroundColor, _blitzRackBackgroundColor;
    QString _highscoreBackgroundSprite;
    DisplayColour _highscoreScoreBackgroundColor, _highscoreRackBackgroundColor;
    QString _totaliserBackgroundSprite;
    DisplayColour _totaliserScoreBackgroundColor, _totaliserRackBackgroundColor;
    QString _soloBackgroundSprite;
    DisplayColour _soloScoreBackgroundColor, _soloRackBackgroundColor;
    QString _journeyBackgroundSprite;
    DisplayColour _journeyScoreBackgroundColor, _journeyRackBackgroundColor;
    QString _dailyChallengeBackgroundSprite;
    DisplayColour _dailyChallengeRackBackgroundColor;
    QString _highscoreHomeButton, _totaliserHomeButton, _skyGardenHomeButton, _birthdayHomeButton, _cityNightHomeButton,
        _countryRoadsHomeButton, _christmasHomeButton, _valentinesHomeButton, _easterHomeButton, _tuttiFruttiHomeButton,
        _cafeDreamsHomeButton, _summerHomeButton;
};
