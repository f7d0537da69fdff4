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

    // The view stacks its elements here itself, each frame, so that they stand right before the first render.
    Item {
        id: column

        property real spacing: 18

        y: 24
        x: Theme.margin
        width: list.width - 2 * Theme.margin
    }
}
