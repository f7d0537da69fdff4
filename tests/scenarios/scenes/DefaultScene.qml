import QtQuick
import Lettaro
import Templates

// Stands in for the home scene in the start-up tests: start-up ends here, and it holds the slide stack and a
// settings button.
Item {
    objectName: "home"
    anchors.fill: parent

    Ground {
        anchors.fill: parent
    }

    SettingsButton {
        id: settings

        width: 200
        height: 100

        PrimaryButton {
            objectName: "settingsButton"
            anchors.fill: parent
            textKey: "settings_title"
            onClicked: settings.Click()
        }
    }

    Item {
        id: slideParent

        anchors.fill: parent
    }

    SlidesScript {
        screenParent: slideParent
        backButton: back
    }

    SlideBack {
        id: back
    }
}
