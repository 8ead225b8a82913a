# dmoj.error as a checker module sees it: a failure of the judge's side.


class InternalError(Exception):
    pass
