import QtQuick
import Lettaro

// A themed set's own background: its two colours from top to bottom, on rounded corners.
Rectangle {
    property color topColor: Theme.panel
    property color bottomColor: Theme.sunk

    radius: Theme.radius
    gradient: Gradient {
        GradientStop { position: 0; color: topColor }
        GradientStop { position: 1; color: bottomColor }
    }
}
