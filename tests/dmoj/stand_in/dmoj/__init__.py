# A stand-in for the DMOJ judge's package, holding only the two classes a
# checker module uses, so that tests can load the module without the judge.
