#pragma once
// The comment printed under the competition's title at the head of the participant list. It is
// a per-user setting, not part of the season document: the comment dialog shows and changes it.

#include <QString>

// The stored comment; "Liste des participants" when none is stored. An empty comment is kept
// as such: the list then prints the title alone in a smaller frame.
QString CommentaireParticipants();
void SetCommentaireParticipants(const QString &commentaire);
