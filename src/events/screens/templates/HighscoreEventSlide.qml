import QtQuick
import Lettaro

// The slide of a highscore event: the best single score counts.
EventSlideLayout {
    objectName: "HighscoreEventSlide"
    accent: Theme.rose
    picture: "🏆"
}
