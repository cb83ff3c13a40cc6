#pragma once
// The seasons that the bench builds for itself: members and contacts as a club keeps them, and
// the big season of every kind of record.

class TExercice;

// `nombre` members, each with the fields that a club fills in.
void AjouterAdherents(TExercice &e, int nombre);
// `nombre` contacts, each with an address and a mail address.
void AjouterCorrespondants(TExercice &e, int nombre);
// The big season, `fois` times over: 5,000 members, 40 accounts holding 20,000 entry lines, 500
// contacts and 20,000 history entries.
void RemplirGrandeSaison(TExercice &e, int fois);
