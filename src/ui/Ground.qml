import QtQuick
import Lettaro

// The indigo ground of every screen, with two soft glows. A glow is a soft gradient that looks the same stretched,
// so it is drawn once at a small size and shared by every ground rather than drawn anew at each screen's size.
Rectangle {
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.groundTop }
        GradientStop { position: 1; color: Theme.groundBottom }
    }

    Picture {
        name: "ui/glow"
        x: -width * 0.4
        y: -height * 0.35
        width: parent.width * 1.1
        height: width
        sourceSize: Qt.size(256, 256)
        fillMode: Image.Stretch
        mipmap: false
    }

    Picture {
        name: "ui/glow"
        x: parent.width - width * 0.5
        y: parent.height * 0.45
        width: parent.width * 0.9
        height: width
        sourceSize: Qt.size(256, 256)
        fillMode: Image.Stretch
        mipmap: false
    }
}
