import QtQuick
import Lettaro

// The events tab's card of a showdown event.
EventCardFace {
    objectName: "ShowdownCard"
    accent: Theme.eventKinds.Showdown.accent
    picture: Theme.eventKinds.Showdown.picture
    kindKey: "event_kind_showdown"
}
