import QtQuick
import Lettaro

// A card's bar: the cards collected over those needed.
ProgressBar {
    id: root

    implicitWidth: 140
    implicitHeight: 34

    Bar {
        id: bar

        anchors.fill: parent
        fillColor: Theme.go

        FillableBar {
            fillSprite: bar
            useSpecialFilling: false
            useImageFill: true
        }
    }

    Label {
        anchors.centerIn: parent
        color: Theme.onDark
        style: Text.Outline
        styleColor: Theme.ink
        font.pixelSize: root.height * 0.7
    }
}
