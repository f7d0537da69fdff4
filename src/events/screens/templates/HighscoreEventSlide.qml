import QtQuick
import Lettaro

// The slide of a highscore event: the best single score counts.
EventSlideLayout {
    objectName: "HighscoreEventSlide"
    accent: Theme.eventKinds.Highscore.accent
    picture: Theme.eventKinds.Highscore.picture
}
