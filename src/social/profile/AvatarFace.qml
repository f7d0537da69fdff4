import QtQuick
import Lettaro

// A player picture: a premade avatar's picture name or the address of the player's own photo.
Item {
    property string source

    Picture {
        anchors.fill: parent
        visible: parent.source.indexOf(":") < 0
        name: visible ? parent.source : ""
    }

    Image {
        cache: false
        anchors.fill: parent
        visible: parent.source.indexOf(":") >= 0
        source: visible ? parent.source : ""
        fillMode: Image.PreserveAspectCrop
        smooth: true
        layer.enabled: true
    }
}
