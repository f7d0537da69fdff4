import QtQuick
import Lettaro

// The match screen's top layer: the back button in the corner and the menu button between the players, the in-match
// menu, the round intro and the banners, the more-games drawer and the results button once the match is over.
MatchTopCanvas {
    id: root

    readonly property alias backButtonItem: backButton
    readonly property alias menuButtonItem: menuButton
    readonly property bool menuOpen: menu.visible
    // The band between the card and the buttons, empty while a round is introduced: its banner stands there, clear
    // of the played rows. The scene sets it from the card and the frame.
    property real clearTop: height * 0.55
    property real clearBottom: height - 180

    menuGO: menu
    roundIntroSource: Component { RoundIntro {} }
    roundIntroBlastSource: Component { RoundIntroBlast {} }
    cheerSource: Component { Cheer {} }
    dicaroBonusSource: Component { LettaroBonus {} }
    skipRoundSource: Component { SkippedRoundBanner {} }
    outOfTimeSource: Component { OutOfTimeBanner {} }
    moreGamesGO: moreGames
    resultsButtonGO: results
    backButtonGO: backButton
    menuButtonGO: menuButton
    homeButtonGO: home

    // The guided first game is played to its end: it offers no pause menu, skip, resign or way out.
    Item {
        x: Theme.margin
        y: 26
        width: backButton.width
        height: backButton.height

        TutorialConditionalObject { disableOnGameTutorial: true }

        // The way home from a match that allows it: the same back arrow in the same corner as on every other
        // screen.
        IconButton {
            id: backButton

            objectName: "MatchBackButton"
            icon: "ui/back"
            sound: "UIClickBackward"
            visible: false
            onClicked: root.BackKeyPressed()
        }
    }

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 30
        width: menuButton.width
        height: menuButton.height

        TutorialConditionalObject { disableOnGameTutorial: true }

        IconButton {
            id: menuButton

            objectName: "MenuButton"
            width: 64
            height: 64
            color: Theme.chip
            icon: "ui/menu"
            onClicked: root.MenuButtonClick()
        }
    }

    // The results again, once the match is over.
    PrimaryButton {
        id: results

        objectName: "ResultsButton"
        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - 56 - height
        width: 420
        textKey: "match_results"
        onClicked: root.ResultsClick()
    }

    IconButton {
        id: home

        objectName: "MatchHomeButton"
        visible: false
        x: Theme.margin
        y: root.height - 56 - height
        width: Theme.buttonHeight
        height: Theme.buttonHeight
        color: Theme.violet
        icon: "🏠"
        onClicked: root.HomeClick()
    }

    // Another game, offered once the match is over.
    MoreGamesScript {
        id: moreGames

        Area { tag: "areaMoreGames" }
        visible: false
        anchors.right: parent.right
        y: root.height * 0.42
        width: suggestions.width + 90
        height: 300
        showButton: showTab
        suggestionsContainer: suggestions

        // The tab that pulls the drawer out.
        Rectangle {
            id: showTab

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 84
            height: 160
            radius: 28
            color: Theme.go

            Label {
                anchors.centerIn: parent
                text: "🎲"
                font.pixelSize: 44
            }

            PointerArea {
                objectName: "MoreGamesShow"
                anchors.fill: parent
                onTapped: moreGames.ShowButtonClick()
            }
        }

        Panel {
            id: suggestions

            anchors.right: parent.right
            anchors.rightMargin: moreGames.poppedUp ? 24 : -width
            anchors.verticalCenter: parent.verticalCenter
            width: 460
            height: 280

            Behavior on anchors.rightMargin {
                NumberAnimation { duration: 330; easing.type: Easing.OutCubic }
            }

            Column {
                anchors.centerIn: parent
                spacing: 18

                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    textKey: "more_games_title"
                    font.pixelSize: Theme.textLarge
                }

                PrimaryButton {
                    objectName: "MoreGamesPlay"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 380
                    textKey: "more_games_play"
                    onClicked: moreGames.StartRandomAsyncMatchClick()
                }
            }

            IconButton {
                objectName: "MoreGamesHide"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: -16
                width: 60
                height: 60
                color: Theme.inkSoft
                icon: "ui/close"
                onClicked: moreGames.HideButtonClick()
            }
        }
    }

    // The in-match menu over a dimmed screen. It stays over the round intro, the cheers and the banners that the
    // layer makes while it is open, and so takes the taps on its buttons.
    InGameMenuScript {
        id: menu

        anchors.fill: parent
        z: 100
        visible: false
        resignButton: resign
        resignReportButton: resignReport
        skipButton: skip
        closeBtn: close

        Rectangle {
            anchors.fill: parent
            color: Theme.dim

            PointerArea {
                objectName: "MenuOverlay"
                anchors.fill: parent
                onTapped: menu.CloseClick()
            }
        }

        Panel {
            id: card

            anchors.centerIn: parent
            width: 560
            height: column.implicitHeight + 96
            scale: menu.visible ? 1 : 0.9

            Behavior on scale {
                NumberAnimation { duration: Theme.ease; easing.type: Easing.OutBack }
            }

            Column {
                id: column

                anchors.centerIn: parent
                spacing: 22

                TitleLabel {
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: Theme.ink
                    textKey: "match_menu_title"
                }

                SecondaryButton {
                    id: skip

                    objectName: "SkipButton"
                    width: 440
                    textKey: "match_menu_skip"
                    onClicked: menu.SkipClick()
                }

                DangerButton {
                    id: resign

                    objectName: "ResignButton"
                    width: 440
                    textKey: "match_menu_resign"
                    onClicked: menu.ResignClick()
                }

                DangerButton {
                    id: resignReport

                    objectName: "ResignReportButton"
                    visible: false
                    width: 440
                    textKey: "match_menu_resign_report"
                    onClicked: menu.ResignReportClick()
                }

                PrimaryButton {
                    id: close

                    objectName: "MenuClose"
                    width: 440
                    textKey: "match_menu_continue"
                    onClicked: menu.CloseClick()
                }
            }
        }
    }
}
