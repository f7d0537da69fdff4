import QtQuick
import Lettaro

// The events tab's card of a totaliser event.
EventCardFace {
    objectName: "TotaliserCard"
    accent: Theme.eventKinds.Totaliser.accent
    picture: Theme.eventKinds.Totaliser.picture
    kindKey: "event_kind_totaliser"
}
