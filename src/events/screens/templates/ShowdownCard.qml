import QtQuick
import Lettaro

// The events tab's card of a showdown event.
EventCardFace {
    objectName: "ShowdownCard"
    accent: Theme.violet
    picture: "⚔️"
    kindKey: "event_kind_showdown"
}
