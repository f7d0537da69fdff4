import QtQuick
import Lettaro

// The result of a solo round: the score counts up against the round's target, the mark says whether it was reached, and
// the round's rewards come in before the buttons.
SoloOutroScript {
    id: root

    anchors.fill: parent
    winLoseRootObject: frame
    controlButtonsRootObject: buttons
    homeButton: buttons.homeButton
    reviewGameButton: buttons.reviewButton
    playerNameText: body.nameText
    playerScoreText: body.scoreText
    scoresRootObject: body.scores
    scoreTargetText: body.targetText
    scoreTargetTitleText: body.targetTitleText
    roundNumberText: [frame.ribbonText]
    reachedScoreTargetObject: body.reached
    missedScoreTargetObject: body.missed
    rewardsObject: body.rewardsObject
    matchRewards: body.matchRewards
    reEntryButton: body.reEntryButton
    reEntryTickets: body.reEntryTickets
    reEntryGems: body.reEntryGems
    reEntryTicketCost: body.reEntryTicketCost
    reEntryGemsCost: body.reEntryGemsCost
    backgroundImagesToUpdate: [frame.background]

    OutroFrame {
        id: frame

        visible: false
        ribbonColor: Theme.rose

        ScoreTargetBody {
            id: body

            onReEntryClicked: root.SoloRematchClicked()
        }
    }

    OutroButtons {
        id: buttons

        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        y: frame.card.y + frame.card.height + 36
        onHomeClicked: root.Button_HomeClick()
        onReviewClicked: root.Button_ReviewBoardClick()
    }

    Clip {
        name: "Win"

        ParallelAnimation {
            ScriptAction { script: Engine.playSound("Victory") }
            NumberAnimation { target: frame; property: "opacity"; from: 0; to: 1; duration: Theme.ease }
            NumberAnimation { target: frame.card; property: "scale"; from: 0.85; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
            NumberAnimation { target: frame.ribbon; property: "scale"; from: 0.3; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
        }
    }

    Clip {
        name: "Lose"

        ParallelAnimation {
            ScriptAction { script: Engine.playSound("Defeat") }
            NumberAnimation { target: frame; property: "opacity"; from: 0; to: 1; duration: Theme.ease }
            NumberAnimation { target: frame.card; property: "scale"; from: 0.85; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
            NumberAnimation { target: frame.ribbon; property: "y"; from: -220; to: -frame.ribbon.height / 2; duration: 420; easing.type: Easing.OutBounce }
        }
    }

    Clip {
        name: "Buttons"

        ParallelAnimation {
            NumberAnimation { target: buttons; property: "opacity"; from: 0; to: 1; duration: Theme.ease }
            NumberAnimation { target: buttons; property: "scale"; from: 0.9; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
        }
    }
}
