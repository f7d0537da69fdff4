import QtQuick
import Lettaro

// The indigo ground of every screen, with two soft glows.
Rectangle {
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.groundTop }
        GradientStop { position: 1; color: Theme.groundBottom }
    }

    Rectangle {
        x: -width * 0.35
        y: -height * 0.3
        width: parent.width * 0.9
        height: width
        radius: width / 2
        color: Theme.groundGlow
    }

    Rectangle {
        x: parent.width - width * 0.55
        y: parent.height * 0.42
        width: parent.width * 0.75
        height: width
        radius: width / 2
        color: Theme.groundGlow
    }
}
