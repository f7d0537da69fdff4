import QtQuick
import Lettaro

// The events tab's card of a solo event.
EventCardFace {
    objectName: "SoloCard"
    accent: Theme.eventKinds.Solo.accent
    picture: Theme.eventKinds.Solo.picture
    kindKey: "event_kind_solo"
}
