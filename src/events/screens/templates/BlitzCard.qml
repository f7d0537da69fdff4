import QtQuick
import Lettaro

// The events tab's card of a blitz event.
EventCardFace {
    objectName: "BlitzCard"
    accent: Theme.eventKinds.Blitz.accent
    picture: Theme.eventKinds.Blitz.picture
    kindKey: "event_kind_blitz"
}
