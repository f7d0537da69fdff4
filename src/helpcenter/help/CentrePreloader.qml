import QtQuick
import Lettaro

// The band that says a list is loading, or that it could not be had.
PreloaderElement {
    id: root

    loadingTextField: label
    background: band
    implicitWidth: 600
    implicitHeight: 96

    Rectangle {
        id: band

        anchors.fill: parent
        radius: Theme.radius
    }

    Label {
        id: label

        objectName: "HelpPreloaderText"
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }
}
