import QtQuick
import Lettaro

// An event still to come: the kind's picture, its name and the time until it starts.
UpcomingEventBanner {
    id: root

    icon: thumb
    titleText: title
    timeRemainingText: countdown
    width: 686
    height: 124

    Rectangle {
        anchors.fill: parent
        anchors.bottomMargin: 10
        radius: Theme.radius
        color: Theme.veil
    }

    Picture {
        id: thumb

        // The kind of event, as its thumbnail is named; a journey's thumbnail is named after its theme.
        readonly property var look: Theme.eventKinds[name.split("/").pop()]
                                    || (name !== "" ? Theme.eventKinds.Journeys : undefined)

        x: 18
        y: 9
        width: 96
        height: 96

        // The kind's own picture, as its card and slide show it.
        Picture {
            objectName: "kindPicture"
            visible: thumb.look !== undefined
            name: thumb.look ? thumb.look.picture : ""
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -4
            width: 64
            height: 64
        }
    }

    Label {
        id: title

        x: 134
        y: 18
        width: parent.width - 160
        elide: Text.ElideRight
        color: Theme.onDark
        font.pixelSize: Theme.text
        font.bold: true
    }

    NumberLabel {
        id: countdown

        x: 134
        y: 62
        color: Theme.onDarkSoft
        font.pixelSize: Theme.textSmall
    }
}
