import QtQuick
import Lettaro

// Two pages on the all-rows bonus: fill every row, and the bonus joins the total. The back key turns the page, then
// closes the popup.
DicaroTutorialPopup {
    id: root

    anchors.fill: parent
    images: [
        "tutorial/DicaroTutorial_01_en", "tutorial/DicaroTutorial_02_en",
        "tutorial/DicaroTutorial_01_sv", "tutorial/DicaroTutorial_02_sv",
        "tutorial/DicaroTutorial_01_de", "tutorial/DicaroTutorial_02_de",
        "tutorial/DicaroTutorial_01_fr", "tutorial/DicaroTutorial_02_fr",
        "tutorial/DicaroTutorial_01_it", "tutorial/DicaroTutorial_02_it",
        "tutorial/DicaroTutorial_01_es", "tutorial/DicaroTutorial_02_es",
        "tutorial/DicaroTutorial_01_da", "tutorial/DicaroTutorial_02_da",
        "tutorial/DicaroTutorial_01_no", "tutorial/DicaroTutorial_02_no",
        "tutorial/DicaroTutorial_01_nl", "tutorial/DicaroTutorial_02_nl",
        "tutorial/DicaroTutorial_01_pt", "tutorial/DicaroTutorial_02_pt"
    ]

    PopupFrame {
        id: frame

        titleKey: "lettaro_tutorial_title"
        cardHeight: 740
        onCloseClicked: root.DismissPopup()
        onDimClicked: root.EscapeClicked()

        Item {
            id: pages

            width: parent.width
            height: 490
            clip: true

            Row {
                id: strip

                x: 0

                Column {
                    width: pages.width
                    spacing: 24

                    Picture {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 440
                        height: 330
                        name: root.pageOneImage !== "" ? root.pageOneImage : "tutorial/DicaroTutorial_01_en"
                    }

                    BodyLabel {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        textKey: "lettaro_tutorial_page_one"
                    }
                }

                Column {
                    width: pages.width
                    spacing: 24

                    Picture {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 440
                        height: 330
                        name: root.pageTwoImage !== "" ? root.pageTwoImage : "tutorial/DicaroTutorial_02_en"
                    }

                    BodyLabel {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        textKey: "lettaro_tutorial_page_two"
                    }
                }
            }
        }

        PrimaryButton {
            objectName: "LettaroTutorialNext"
            anchors.horizontalCenter: parent.horizontalCenter
            y: pages.height + 10
            width: 380
            textKey: root.continuedTutorial ? "lettaro_tutorial_done" : "lettaro_tutorial_next"
            onClicked: root.continuedTutorial ? root.DismissPopup() : root.ContinueTutorial()
        }
    }

    Clip {
        name: "Dicarotutorial02"

        NumberAnimation { target: strip; property: "x"; to: -pages.width; duration: 360; easing.type: Easing.OutCubic }
    }
}
