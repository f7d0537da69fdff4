import QtQuick
import Lettaro

// One player's statistics page: the profile card with the follow and match buttons, the player's numbers with the
// win ring, the best word and a graph, and for another player the rivalry: head-to-head numbers, a graph of both and
// the rivalry badges of either side. A loading panel covers it until the numbers are in.
StatsSlideScript {
    id: root

    anchors.fill: parent
    playerPicture: picture
    playerName: name
    headerText: header
    levelText: level
    experienceBar: experience
    addFriendParent: addGroup
    removeFriendParent: removeGroup
    challengeButton: challenge
    acceptButton: accept
    yourMoveButton: yourMove
    theirMoveButton: theirMove
    rivalryHeader: rivalry
    rivalryHeaderShadow: rivalryShadow
    playerStatsRoot: playerStats
    rivalStatsRoot: rivalStats
    rivalBadgesRoot: rivalBadges
    loadingPanel: loading
    pieChart: pie
    graph: ownGraph
    rivalGraph: bothGraph
    bestWordTiles: wordTiles
    yourRivalPicture: yourPicture
    theirRivalPicture: theirPicture
    yourRivalName: yourName
    theirRivalName: theirName
    statTexts: content
    badgeParts: badges

    SlideFrame {
        onSwiped: (movement) => root.OnBeginDrag(movement)

        Flickable {
            anchors.fill: parent
            contentHeight: content.height + 80
            boundsBehavior: Flickable.DragOverBounds
            clip: true

            Column {
                id: content

                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                spacing: Theme.gap

                // The rivalry at a glance, once there is one.
                Item {
                    id: rivalry

                    width: parent.width
                    height: 170

                    Rectangle {
                        id: rivalryShadow

                        x: 8
                        y: 14
                        width: parent.width - 16
                        height: 150
                        radius: Theme.radiusLarge
                        color: Theme.hush
                    }

                    Panel {
                        id: rivalryCard

                        width: parent.width
                        height: 150
                        color: Theme.violet
                        lipColor: Theme.lipOf(Theme.violet)

                        Row {
                            anchors.centerIn: parent
                            spacing: 28

                            OwnAvatar {
                                width: 96
                                height: 96
                                anchors.verticalCenter: parent.verticalCenter
                            }

                            Label {
                                objectName: "headerWinsYou"
                                anchors.verticalCenter: parent.verticalCenter
                                text: "0"
                                color: Theme.onDark
                                font.pixelSize: Theme.title
                            }

                            Label {
                                anchors.verticalCenter: parent.verticalCenter
                                text: "–"
                                color: Theme.onDarkSoft
                                font.pixelSize: Theme.title
                            }

                            Label {
                                objectName: "headerWinsThem"
                                anchors.verticalCenter: parent.verticalCenter
                                text: "0"
                                color: Theme.onDark
                                font.pixelSize: Theme.title
                            }

                            OutroOpponentAvatar {
                                objectName: "headerOpponent"

                                width: 96
                                height: 96
                                anchors.verticalCenter: parent.verticalCenter
                            }
                        }
                    }
                }

                // Who this is.
                Panel {
                    width: parent.width
                    height: card.height + 56

                    Column {
                        id: card

                        x: 28
                        y: 24
                        width: parent.width - 56
                        spacing: 16

                        Row {
                            spacing: 24

                            OutroOpponentAvatar {
                                id: picture

                                width: 150
                                height: 150
                            }

                            Column {
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 6
                                width: card.width - 174

                                TitleLabel {
                                    id: name

                                    width: parent.width
                                    font.pixelSize: Theme.textLarge + 4
                                    color: Theme.ink
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    horizontalAlignment: Text.AlignLeft
                                }

                                Label {
                                    id: header

                                    width: parent.width
                                    color: Theme.inkSoft
                                    font.pixelSize: Theme.textSmall
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                }

                                Row {
                                    spacing: 14

                                    Rectangle {
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: levelRow.implicitWidth + 40
                                        height: 52
                                        radius: height / 2
                                        color: Theme.violet

                                        Row {
                                            id: levelRow

                                            anchors.centerIn: parent
                                            spacing: 8

                                            Label {
                                                textKey: "stats_level"
                                                color: Theme.onDark
                                                font.pixelSize: Theme.textSmall
                                            }

                                            Label {
                                                id: level

                                                objectName: "level"
                                                text: "1"
                                                color: Theme.onDark
                                                font.pixelSize: Theme.textSmall
                                            }
                                        }
                                    }

                                    Bar {
                                        id: experience

                                        anchors.verticalCenter: parent.verticalCenter
                                        width: 200
                                        height: 24
                                        animated: false
                                    }
                                }
                            }
                        }

                        Row {
                            width: parent.width
                            spacing: 16

                            Item {
                                id: addGroup

                                width: (parent.width - 16) / 2
                                height: Theme.buttonHeight

                                SecondaryButton {
                                    objectName: "statsFollow"
                                    anchors.fill: parent
                                    textKey: "stats_follow"
                                    onClicked: root.AddFriend()
                                }
                            }

                            Item {
                                id: removeGroup

                                width: (parent.width - 16) / 2
                                height: Theme.buttonHeight

                                SecondaryButton {
                                    objectName: "statsUnfollow"
                                    anchors.fill: parent
                                    textKey: "stats_unfollow"
                                    onClicked: root.RemoveFriend()
                                }
                            }

                            PrimaryButton {
                                id: challenge

                                objectName: "statsChallenge"
                                width: (parent.width - 16) / 2
                                textKey: "stats_challenge"
                                onClicked: root.ChallengePlayer()
                            }

                            PrimaryButton {
                                id: accept

                                objectName: "statsAccept"
                                width: (parent.width - 16) / 2
                                textKey: "stats_accept"
                                onClicked: root.AcceptChallenge()
                            }

                            AccentButton {
                                id: yourMove

                                objectName: "statsYourMove"
                                width: (parent.width - 16) / 2
                                textKey: "stats_your_move"
                                onClicked: root.ContinueMatch()
                            }

                            SecondaryButton {
                                id: theirMove

                                objectName: "statsTheirMove"
                                width: (parent.width - 16) / 2
                                textKey: "stats_their_move"
                                onClicked: root.ContinueMatch()
                            }
                        }
                    }
                }

                // The player's numbers.
                Panel {
                    id: playerStats

                    width: parent.width
                    height: visible ? own.height + 56 : 0

                    Column {
                        id: own

                        x: 28
                        y: 24
                        width: parent.width - 56
                        spacing: 4

                        Row {
                            width: parent.width
                            spacing: 28

                            StatsPie {
                                id: pie

                                objectName: "pie"
                                width: 200
                                height: 200
                            }

                            Column {
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width - 228

                                StatsRow { labelKey: "stats_wins"; valueName: "wins" }
                                StatsRow { labelKey: "stats_losses"; valueName: "losses" }
                                StatsRow { labelKey: "stats_win_streak"; valueName: "winStreak" }
                            }
                        }

                        Label {
                            textKey: "stats_best_word"
                            color: Theme.inkSoft
                            font.pixelSize: Theme.textSmall + 2
                            height: 56
                        }

                        Row {
                            id: wordTiles

                            spacing: 6
                            height: 84

                            Repeater {
                                model: 7

                                StatsWordTile {
                                    letter: "-"
                                }
                            }
                        }

                        StatsRow { labelKey: "stats_best_word_score"; valueName: "bestWordScore" }
                        StatsRow { labelKey: "stats_average_word_score"; valueName: "averageWordScore" }
                        StatsRow { labelKey: "stats_average_game_score"; valueName: "averageGameScore" }
                        StatsRow { labelKey: "stats_highest_game_score"; valueName: "highestGameScore" }
                        StatsRow { labelKey: "stats_top_bonuses"; valueName: "topBonuses" }
                        StatsRow { labelKey: "stats_top_bonus_rate"; valueName: "topBonusRate" }
                        StatsRow { labelKey: "stats_leaderboard_matches"; valueName: "leaderboardMatches" }
                        StatsRow { labelKey: "stats_leaderboard_highest_place"; valueName: "leaderboardHighestPlace" }
                        StatsRow { labelKey: "stats_journey_matches"; valueName: "journeyMatches" }
                        StatsRow { labelKey: "stats_journey_events"; valueName: "journeyEvents" }

                        Label {
                            textKey: "stats_graph_title"
                            color: Theme.inkSoft
                            font.pixelSize: Theme.textSmall + 2
                            height: 56
                        }

                        StatsGraph {
                            id: ownGraph

                            width: parent.width
                            height: 240
                        }
                    }
                }

                // Against this player.
                Panel {
                    id: rivalStats

                    width: parent.width
                    height: visible ? both.height + 56 : 0

                    Column {
                        id: both

                        x: 28
                        y: 24
                        width: parent.width - 56
                        spacing: 4

                        TitleLabel {
                            width: parent.width
                            textKey: "stats_rival_title"
                            color: Theme.ink
                        }

                        Item {
                            width: parent.width
                            height: 130

                            OwnAvatar {
                                id: yourPicture

                                width: 90
                                height: 90
                                anchors.verticalCenter: parent.verticalCenter
                            }

                            Label {
                                id: yourName

                                anchors.left: yourPicture.right
                                anchors.leftMargin: 14
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width / 2 - 110
                                color: Theme.violet
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                            }

                            Label {
                                id: theirName

                                anchors.right: theirPicture.left
                                anchors.rightMargin: 14
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width / 2 - 110
                                horizontalAlignment: Text.AlignRight
                                color: Theme.accent
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                            }

                            OutroOpponentAvatar {
                                id: theirPicture

                                anchors.right: parent.right
                                width: 90
                                height: 90
                                anchors.verticalCenter: parent.verticalCenter
                            }
                        }

                        StatsRivalRow { labelKey: "stats_rival_wins"; valueName: "rivalWins" }
                        StatsRivalRow { labelKey: "stats_rival_highest_score"; valueName: "rivalHighest" }
                        StatsRivalRow { labelKey: "stats_rival_average_score"; valueName: "rivalAverage" }
                        StatsRivalRow { labelKey: "stats_rival_longest_streak"; valueName: "rivalLongestStreak" }
                        StatsRivalRow { labelKey: "stats_rival_current_streak"; valueName: "rivalStreak" }
                        StatsRivalRow { labelKey: "stats_rival_total_score"; valueName: "rivalTotal" }
                        StatsRivalRow { labelKey: "stats_rival_top_bonuses"; valueName: "rivalBonuses" }

                        Label {
                            textKey: "stats_rival_graph_title"
                            color: Theme.inkSoft
                            font.pixelSize: Theme.textSmall + 2
                            height: 56
                        }

                        StatsRivalRow { labelKey: "stats_average_game_score"; valueName: "rivalGraph" }

                        StatsGraph {
                            id: bothGraph

                            width: parent.width
                            height: 240
                        }
                    }
                }

                // The rivalry badges of either side.
                Panel {
                    id: rivalBadges

                    width: parent.width
                    height: visible ? badgeColumn.height + 56 : 0

                    Column {
                        id: badgeColumn

                        x: 28
                        y: 24
                        width: parent.width - 56
                        spacing: 20

                        TitleLabel {
                            width: parent.width
                            textKey: "stats_badges_title"
                            color: Theme.ink
                        }

                        Item {
                            id: toggle

                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 440
                            height: 80

                            Rectangle {
                                anchors.fill: parent
                                radius: height / 2
                                color: Theme.sunk
                            }

                            Rectangle {
                                id: toggleMark

                                width: parent.width / 2
                                height: parent.height
                                radius: height / 2
                                color: Theme.violet
                            }

                            Button {
                                objectName: "statsBadgesYours"
                                width: parent.width / 2
                                height: parent.height
                                color: "transparent"
                                textKey: "stats_badges_yours"
                                fontSize: Theme.text
                                onClicked: root.ToggleBadges(true)
                            }

                            Button {
                                objectName: "statsBadgesTheirs"
                                x: parent.width / 2
                                width: parent.width / 2
                                height: parent.height
                                color: "transparent"
                                textKey: "stats_badges_theirs"
                                fontSize: Theme.text
                                onClicked: root.ToggleBadges(false)
                            }
                        }

                        Row {
                            id: badges

                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: 16

                            StatsBadge { kind: "winaro"; titleKey: "stats_rivalry_winaro_badge_title" }
                            StatsBadge { kind: "lettaro"; titleKey: "stats_rivalry_lettaro_badge_title" }
                            StatsBadge { kind: "scoraro"; titleKey: "stats_rivalry_scoraro_badge_title" }
                        }
                    }
                }
            }
        }

        // Until both answers are in.
        Item {
            id: loading

            anchors.fill: parent

            PointerArea {
                anchors.fill: parent
            }

            Rectangle {
                anchors.fill: parent
                color: Theme.dim
            }

            Label {
                anchors.centerIn: parent
                textKey: "stats_loading"
                color: Theme.onDark
                font.pixelSize: Theme.textLarge
            }
        }
    }

    Clip {
        name: "RivalryHeaderAppear"

        ParallelAnimation {
            NumberAnimation { target: rivalryCard; property: "scale"; from: 0.7; to: 1; duration: 420; easing.type: Easing.OutBack }
            NumberAnimation { target: rivalryCard; property: "opacity"; from: 0; to: 1; duration: 240 }
        }
    }

    Clip {
        name: "BadgesToYours"

        ParallelAnimation {
            NumberAnimation { target: toggleMark; property: "x"; to: 0; duration: 240; easing.type: Easing.OutCubic }
            NumberAnimation { target: badges; property: "opacity"; from: 0.3; to: 1; duration: 240 }
        }
    }

    Clip {
        name: "BadgesToTheirs"

        ParallelAnimation {
            NumberAnimation { target: toggleMark; property: "x"; to: toggle.width / 2; duration: 240; easing.type: Easing.OutCubic }
            NumberAnimation { target: badges; property: "opacity"; from: 0.3; to: 1; duration: 240 }
        }
    }
}
