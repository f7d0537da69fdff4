import QtQuick
import Lettaro

// The scrolling column that a help-centre view stands its elements in.
Flickable {
    id: list

    property alias content: column

    clip: true
    contentWidth: width
    contentHeight: column.height + 48
    boundsBehavior: Flickable.DragOverBounds
    maximumFlickVelocity: 5000
    flickDeceleration: 2500
    pressDelay: 0

    Column {
        id: column

        y: 24
        x: Theme.margin
        width: list.width - 2 * Theme.margin
        spacing: 18
    }
}
