import QtQuick
import Lettaro

// The slide of a totaliser event: every match's score adds up.
EventSlideLayout {
    objectName: "TotaliserEventSlide"
    accent: Theme.eventKinds.Totaliser.accent
    picture: Theme.eventKinds.Totaliser.picture
}
