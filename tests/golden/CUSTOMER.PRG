
*	Talvenor (c) 2026 Talvenor developers Version 1.0	 Brennholt Software Corp  (no telephone line)
*	(no postal address)
*	PLAIN VANILLA DBASE III PLUS VERSION 1.1
*	VERSION AVAILABLE FOR CLIPPER(R) 

*	Program Name :		CUSTOMER.PRG
*	Author       :____________________________________
*	Date         :____________________________________
*	CopyRight (C):____________________________________
*	Project      :____________________________________
*	Comment      :____________________________________
*	Comment      :____________________________________
*	Comment      :____________________________________
*	Co-Pilot     :		Morven A. Tisk


	*******************************************************

SET PROCEDURE TO CUSTOMER

	SET DELETED  ON
	SET SAFETY   OFF
	SET EXACT    OFF
	SET TALK     OFF
	SET BELL     OFF
	SET EXCLUSIVE ON
	SET CENTURY  ON
	
*	Declare Program Variables at top Level for Global Visibility

	OK = .T.		&&	Global Confirm Variable
	MAIN_SEL = " "		&&	Global Menu Variable
	CUST_AFLAG = .F.	&&	Add Flag
	CUST_DFLAG = .F.	&&	Delete Flag

	CUSTOMER_1 = SPACE(0)	&&	Variable for Field 1  CUSTNO
	CUSTOMER_2 = SPACE(0)	&&	Variable for Field 2  NAME
	CUSTOMER_3 = SPACE(0)	&&	Variable for Field 3  COMPANY
	CUSTOMER_4 = SPACE(0)	&&	Variable for Field 4  STREET
	CUSTOMER_5 = SPACE(0)	&&	Variable for Field 5  CITY
	CUSTOMER_6 = SPACE(0)	&&	Variable for Field 6  STATE
	CUSTOMER_7 = SPACE(0)	&&	Variable for Field 7  ZIP
	CUSTOMER_8 = SPACE(0)	&&	Variable for Field 8  PHONE
	CUSTOMER_9 = 00000000.00	&&	Variable for Field 9  BALANCE
	CUSTOME_10 = 000000.	&&	Variable for Field 10 CREDIT
	CUSTOME_11 = DATE()	&&	Variable for Field 11 SINCE
	CUSTOME_12 = .T.  	&&	Variable for Field 12 ACTIVE
	CUSTOME_13 = SPACE(0)	&&	Variable for Field 13 NOTES

*	Programmer area SELECT
	SELECT 1
	DO CUST_FILE		&&	Open dbf and indexes
	DO CUST_MAIN		&&	Program Main Body
	SELECT CUSTOMER
	DO CUST_PACK		&&	Check for Deleted Records
	USE			&&	Close the Database File
	CLOSE PROCEDURE		&&	Logical End of Module.



	*******************************************************

PROCEDURE CUST_MAIN		&&	 Main Body
	
	CLEAR
	DO CUST_SCRN		&&	Display to Screen
	CUST_DONE = .F.		&&	Local Flag variable
	DO WHILE .NOT. CUST_DONE
		DO CUST_VIN	&&	Swap Var IN from dbf
		DO CUST_GET	&&	See Next Line
		CLEAR GETS	&&	Display data inverse on screen

		MENU_OPTION = "| Quit | Add | Edit | Delete | Seek | Top "
		MENU_OPTION = MENU_OPTION + "| Next | Back | Last | Util | "
		MENU_SEL = "QAEDSTNBLU"

		DO MENU_BAR WITH MENU_OPTION , MENU_SEL

		DO CASE

			CASE MENU_SEL = "Q"
				CUST_DONE = .T.
				LOOP

			CASE MENU_SEL = "A"
				DO CUST_ADD

			CASE MENU_SEL = "E"
				DO CUST_EDIT

			CASE MENU_SEL = "D"
				DO CUST_DEL

			CASE MENU_SEL = "T"
				DO TOP

			CASE MENU_SEL = "N"
				DO NEXT

			CASE MENU_SEL = "B"
				DO BACK

			CASE MENU_SEL = "L"
				DO LAST

			CASE MENU_SEL = "S"
				DO CUST_SEEK

			CASE MENU_SEL = "U"
				DO CUST_UTIL

		ENDCASE
	ENDDO
	

	*******************************************************

PROCEDURE CUST_FILE		&& check files exist

	IF .NOT. FILE ("CUSTOMER.DBF")
		DO PAUSE WITH "Warning The DBF File is MISSING "
		DO CONFIRM WITH "Create New Database Shell " 
		IF OK
			DO CUST_CREA
		ELSE
			DO PAUSE WITH "Press Return to Quit"
			QUIT
		ENDIF
	ENDIF
	
	IF .NOT. FILE ("CUSTOMER.DBT")
		DO PAUSE WITH "Warning MEMO File is MISSING "
		DO PAUSE WITH "Press Return to Quit"
		QUIT
	ENDIF
	
	USE CUSTOMER.DBF
	IF .NOT. FILE ("CUSTOMER.NDX")
		DO CUST_NDX
	ENDIF
	
	SET INDEX TO CUSTOMER.NDX
	

	*******************************************************

PROCEDURE CUST_CREA		&& create dbf

	IF .NOT. FILE ("TALVENOR.DBF")
*		TALVENOR.DBF  template is  NOTHING  Special
*		It is and Structure EXTENDED : used by dbase
*		to build a new dBase iii Structure per your needs
		DO PAUSE WITH "TALVENOR.DBF TEMPLATE NOT AVAILABLE"
		QUIT
	ENDIF
	
	USE TALVENOR
	ZAP
	APPEND BLANK
	REPLACE FIELD_NAME WITH "CUSTNO"
	REPLACE FIELD_TYPE WITH "C"
	REPLACE FIELD_LEN  WITH 6
	REPLACE FIELD_DEC  WITH 0
	APPEND BLANK
	REPLACE FIELD_NAME WITH "NAME"
	REPLACE FIELD_TYPE WITH "C"
	REPLACE FIELD_LEN  WITH 30
	REPLACE FIELD_DEC  WITH 0
	APPEND BLANK
	REPLACE FIELD_NAME WITH "COMPANY"
	REPLACE FIELD_TYPE WITH "C"
	REPLACE FIELD_LEN  WITH 30
	REPLACE FIELD_DEC  WITH 0
	APPEND BLANK
	REPLACE FIELD_NAME WITH "STREET"
	REPLACE FIELD_TYPE WITH "C"
	REPLACE FIELD_LEN  WITH 30
	REPLACE FIELD_DEC  WITH 0
	APPEND BLANK
	REPLACE FIELD_NAME WITH "CITY"
	REPLACE FIELD_TYPE WITH "C"
	REPLACE FIELD_LEN  WITH 20
	REPLACE FIELD_DEC  WITH 0
	APPEND BLANK
	REPLACE FIELD_NAME WITH "STATE"
	REPLACE FIELD_TYPE WITH "C"
	REPLACE FIELD_LEN  WITH 2
	REPLACE FIELD_DEC  WITH 0
	APPEND BLANK
	REPLACE FIELD_NAME WITH "ZIP"
	REPLACE FIELD_TYPE WITH "C"
	REPLACE FIELD_LEN  WITH 10
	REPLACE FIELD_DEC  WITH 0
	APPEND BLANK
	REPLACE FIELD_NAME WITH "PHONE"
	REPLACE FIELD_TYPE WITH "C"
	REPLACE FIELD_LEN  WITH 14
	REPLACE FIELD_DEC  WITH 0
	APPEND BLANK
	REPLACE FIELD_NAME WITH "BALANCE"
	REPLACE FIELD_TYPE WITH "N"
	REPLACE FIELD_LEN  WITH 10
	REPLACE FIELD_DEC  WITH 2
	APPEND BLANK
	REPLACE FIELD_NAME WITH "CREDIT"
	REPLACE FIELD_TYPE WITH "N"
	REPLACE FIELD_LEN  WITH 6
	REPLACE FIELD_DEC  WITH 0
	APPEND BLANK
	REPLACE FIELD_NAME WITH "SINCE"
	REPLACE FIELD_TYPE WITH "D"
	REPLACE FIELD_LEN  WITH 8
	REPLACE FIELD_DEC  WITH 0
	APPEND BLANK
	REPLACE FIELD_NAME WITH "ACTIVE"
	REPLACE FIELD_TYPE WITH "L"
	REPLACE FIELD_LEN  WITH 1
	REPLACE FIELD_DEC  WITH 0
	APPEND BLANK
	REPLACE FIELD_NAME WITH "NOTES"
	REPLACE FIELD_TYPE WITH "M"
	REPLACE FIELD_LEN  WITH 10
	REPLACE FIELD_DEC  WITH 0
	CREATE CUSTOMER.DBF FROM TALVENOR.DBF
	ZAP
	USE

	*******************************************************

PROCEDURE CUST_NDX		&& Re-Index routine

	@ 24,00 CLEAR
	@ 24,35 SAY "RE-INDEXING"
	INDEX ON CUSTOMER->CUSTNO TO CUSTOMER.NDX
	@ 24,00 CLEAR

	*******************************************************

PROCEDURE CUST_PACK		&& Pack if Required

	IF CUST_DFLAG		&& Delete Flag
		@ 23,00 CLEAR
		@ 24,30 SAY "Packing Deleted Records"
		PACK
		@ 23,00 CLEAR
	ENDIF

	*******************************************************

PROCEDURE CUST_SCRN		&& Screen Shell

	CLEAR
	@ 01,00 TO 22,79 DOUBLE
	@ 00,05 SAY "<** CUSTOMER **>"
	@  2, 1 SAY "CUSTNO      :"
	@  3, 1 SAY "NAME        :"
	@  4, 1 SAY "COMPANY     :"
	@  5, 1 SAY "STREET      :"
	@  6, 1 SAY "CITY        :"
	@  7, 1 SAY "STATE       :"
	@  8, 1 SAY "ZIP         :"
	@  9, 1 SAY "PHONE       :"
	@ 10, 1 SAY "BALANCE     :"
	@ 11, 1 SAY "CREDIT      :"
	@ 12, 1 SAY "SINCE       :"
	@ 13, 1 SAY "ACTIVE      :"
	@ 14, 1 SAY "NOTES       :"

	*******************************************************

PROCEDURE CUST_ADD		&& Add New Record

	DO CUST_BLNK
	CUST_AFLAG = .T.	&&	Memo Fields wait for Edit
	DO CUST_GET
	READ
	CUST_AFLAG = .F.
	IF READKEY() = 12 .OR. READKEY() = 268	&&	Esc: the form left, nothing saved
		DO PAUSE WITH "Nothing was saved"
		RETURN
	ENDIF
	DO CONFIRM WITH "Confirm to Save New Record "
	IF OK
		APPEND BLANK
*		Request Locking on this Record
		IF .NOT. LOCK()
			DO PAUSE WITH "Appended Record is Locked"
		ELSE
			DO CUST_VOUT
		ENDIF
	ENDIF

	*******************************************************

PROCEDURE CUST_EDIT		&& Edit Record

	IF EOF() .OR. DELETED()
		DO PAUSE WITH "No Record to Edit"
		RETURN
	ENDIF

*	Request Locking on this Record
	IF .NOT. LOCK()
		DO PAUSE WITH "Record is Locked by Other User"
		RETURN
	ENDIF

	DO CUST_VIN
	DO CUST_GET
	READ
	IF READKEY() = 12 .OR. READKEY() = 268	&&	Esc: the form left, nothing saved
		DO PAUSE WITH "Nothing was saved"
		RETURN
	ENDIF
	DO CONFIRM WITH "Confirm to Save Changes "
	IF OK
		DO CUST_VOUT
	ENDIF

	*******************************************************

PROCEDURE CUST_DEL		&& Delete Record


	IF EOF() .OR. DELETED()
		DO PAUSE WITH "No Record to Delete"
		RETURN
	ENDIF

*	Request Locking on this Record
	IF .NOT. LOCK()
		DO PAUSE WITH "Record is Locked by Other User"
		RETURN
	ENDIF

	OK = .F.		&&	Delete only on a typed Y
	DO CONFIRM WITH "CONFIRM TO DELETE RECORD "
	IF OK
		DELETE
		CUST_DFLAG = .T.	&&	Delete Flag
		DO BACK
	ENDIF

	*******************************************************

PROCEDURE CUST_SEEK		&& Index Find Routine
	DO CUST_BLNK
	DO CUST_GET		&&See Next Line
	CLEAR GETS		&&Display Blank Fields
	@  2,15 GET CUSTOMER_1	&&Get Key Field
	READ
	ORG_RECORD = RECNO()
	SEEK CUSTOMER_1
	IF .NOT. FOUND()
		DO PAUSE WITH "Exact Match NOT Found"
		GOTO ORG_RECORD
	ENDIF
	DO CUST_SCRN		&&	The form again, without the key's wider field
	

	*******************************************************

PROCEDURE CUST_UTIL		&& Utility routines

	UT_NAME = SPACE(13)
	MENU_OPTION = "| MainMenu | Dos | Import | Export | SDFin "
	MENU_OPTION = MENU_OPTION + "| Outsdf | Word | Report | Label |"
	MENU_SEL = "MDIESOWRL"

	DO MENU_BAR WITH MENU_OPTION , MENU_SEL

	DO CASE

		CASE MENU_SEL = "M"
			* Do Nothing Exit

		CASE MENU_SEL = "D"

			Do SERVICE
			DO CUST_SCRN

		CASE MENU_SEL = "I"

			DO EXTN_NAME WITH UT_NAME
			DO CONFIRM WITH "CONFIRM TO APPEND FROM " + UT_NAME
			IF OK
				IF FILE(TRIM(UT_NAME)) .OR. FILE(TRIM(UT_NAME) + ".TXT")
					APPEND FROM &UT_NAME DELIMITED
				ELSE
					DO PAUSE WITH "FILE " + TRIM(UT_NAME) + " NOT FOUND"
				ENDIF
			ENDIF

		CASE MENU_SEL = "E"

			DO EXTN_NAME WITH UT_NAME
			DO CONFIRM WITH "CONFIRM TO EXPORT TO " + UT_NAME
			IF OK
				COPY TO &UT_NAME DELIMITED
				GO TOP
			ENDIF

		CASE MENU_SEL = "S"

			DO EXTN_NAME WITH UT_NAME
			DO CONFIRM WITH "CONFIRM SDF APPEND FROM " + UT_NAME
			IF OK
				IF FILE(TRIM(UT_NAME)) .OR. FILE(TRIM(UT_NAME) + ".TXT")
					APPEND FROM &UT_NAME SDF
				ELSE
					DO PAUSE WITH "FILE " + TRIM(UT_NAME) + " NOT FOUND"
				ENDIF
			ENDIF

		CASE MENU_SEL = "O"

			DO EXTN_NAME WITH UT_NAME
			DO CONFIRM WITH "CONFIRM SDF EXPORT TO " + UT_NAME
			IF OK
				COPY TO &UT_NAME SDF
				GO TOP
			ENDIF

		CASE MENU_SEL = "W"

			UT_NAME = SPACE(8)
			DO EXTN_NAME WITH UT_NAME
			DO CONFIRM WITH "CONFIRM WORD EXPORT TO " + UT_NAME
			IF OK
				UT_NAME = TRIM(UT_NAME) + IIF(LOWER(TRIM(UT_NAME)) == TRIM(UT_NAME), ".txt", ".TXT")
				COPY TO &UT_NAME DELIMITED
				UT_NAME = LEFT(UT_NAME, LEN(UT_NAME) - 3) + IIF(RIGHT(UT_NAME, 3) == "txt", "dat", "DAT")
				SET ALTERNATE TO &UT_NAME
				SET CONSOLE OFF
				SET ALTERNATE ON
					?? TRIM("CUSTNO      ") + ","
					?? TRIM("NAME        ") + ","
					?? TRIM("COMPANY     ") + ","
					?? TRIM("STREET      ") + ","
					?? TRIM("CITY        ") + ","
					?? TRIM("STATE       ") + ","
					?? TRIM("ZIP         ") + ","
					?? TRIM("PHONE       ") + ","
					?? TRIM("BALANCE     ") + ","
					?? TRIM("CREDIT      ") + ","
					?? TRIM("SINCE       ") + ","
					?? TRIM("ACTIVE      ")
				?? CHR(13) + CHR(10)	&&	The line's end, before the file's
				SET ALTERNATE OFF
				CLOSE ALTERNATE
				SET CONSOLE ON
				GO TOP
			ENDIF

		CASE MENU_SEL = "R"
			DO REPORTS WITH "CUSTOMER.FRM"	&& Report.Frm
			GO TOP

		CASE MENU_SEL = "L"
			DO LABELS  WITH "CUSTOMER.LBL"	&& Label.Lbl
			GO TOP

	ENDCASE
	MENU_SEL = " "
	RETURN


	*******************************************************

PROCEDURE CUST_GET		&& Keyboard to Variables

	@  2,15 GET CUSTOMER_1	PICTURE "@S20"
	@  3,15 GET CUSTOMER_2	PICTURE "@S20"
	@  4,15 GET CUSTOMER_3	PICTURE "@S20"
	@  5,15 GET CUSTOMER_4	PICTURE "@S20"
	@  6,15 GET CUSTOMER_5	PICTURE "@S20"
	@  7,15 GET CUSTOMER_6	PICTURE "@S20"
	@  8,15 GET CUSTOMER_7	PICTURE "@S20"
	@  9,15 GET CUSTOMER_8	PICTURE "@S20"
	@ 10,15 GET CUSTOMER_9	PICTURE "@B9999999.99"
	@ 11,15 GET CUSTOME_10	PICTURE "@B999999."
	@ 12,15 GET CUSTOME_11	PICTURE "@D"
	@ 13,15 GET CUSTOME_12	PICTURE "@Y"
	IF .NOT. CUST_AFLAG
	@ 14,15 GET CUSTOMER->NOTES
	ENDIF

	*******************************************************

PROCEDURE CUST_SAY		&& Variables to Screen

	@  2,15 SAY CUSTOMER_1	PICTURE "@S20"
	@  3,15 SAY CUSTOMER_2	PICTURE "@S20"
	@  4,15 SAY CUSTOMER_3	PICTURE "@S20"
	@  5,15 SAY CUSTOMER_4	PICTURE "@S20"
	@  6,15 SAY CUSTOMER_5	PICTURE "@S20"
	@  7,15 SAY CUSTOMER_6	PICTURE "@S20"
	@  8,15 SAY CUSTOMER_7	PICTURE "@S20"
	@  9,15 SAY CUSTOMER_8	PICTURE "@S20"
	@ 10,15 SAY CUSTOMER_9	PICTURE "@B9999999.99"
	@ 11,15 SAY CUSTOME_10	PICTURE "@B999999."
	@ 12,15 SAY CUSTOME_11	PICTURE "@D"
	@ 13,15 SAY CUSTOME_12	PICTURE "@Y"
*	@ 14,15 SAY CUSTOMER->NOTES

	*******************************************************

PROCEDURE CUST_BLNK		&& Blanks to Variables

	CUSTOMER_1   =   SPACE(6 )	&& Character Field
	CUSTOMER_2   =   SPACE(30)	&& Character Field
	CUSTOMER_3   =   SPACE(30)	&& Character Field
	CUSTOMER_4   =   SPACE(30)	&& Character Field
	CUSTOMER_5   =   SPACE(20)	&& Character Field
	CUSTOMER_6   =   SPACE(2 )	&& Character Field
	CUSTOMER_7   =   SPACE(10)	&& Character Field
	CUSTOMER_8   =   SPACE(14)	&& Character Field
	CUSTOMER_9   =   0.00		&& Numeric Field
	CUSTOME_10   =   0.		&& Numeric Field
	CUSTOME_11   =   DATE()		&& Date Field
	CUSTOME_12   =   .T.		&& Logical Field
*	CUSTOME_13    			&& Memo Field are NOT Assigned

	*******************************************************

PROCEDURE CUST_VIN		&& Variables IN from dbf
*				Memo Fields are Not effected

	CUSTOMER_1   =   CUSTOMER->CUSTNO
	CUSTOMER_2   =   CUSTOMER->NAME
	CUSTOMER_3   =   CUSTOMER->COMPANY
	CUSTOMER_4   =   CUSTOMER->STREET
	CUSTOMER_5   =   CUSTOMER->CITY
	CUSTOMER_6   =   CUSTOMER->STATE
	CUSTOMER_7   =   CUSTOMER->ZIP
	CUSTOMER_8   =   CUSTOMER->PHONE
	CUSTOMER_9   =   CUSTOMER->BALANCE
	CUSTOME_10   =   CUSTOMER->CREDIT
	CUSTOME_11   =   CUSTOMER->SINCE
	CUSTOME_12   =   CUSTOMER->ACTIVE

	*******************************************************

PROCEDURE CUST_VOUT		&& Variables OUT to dbf
*				Memo Fields are Not effected

	REPLACE CUSTOMER->CUSTNO      WITH CUSTOMER_1
	REPLACE CUSTOMER->NAME        WITH CUSTOMER_2
	REPLACE CUSTOMER->COMPANY     WITH CUSTOMER_3
	REPLACE CUSTOMER->STREET      WITH CUSTOMER_4
	REPLACE CUSTOMER->CITY        WITH CUSTOMER_5
	REPLACE CUSTOMER->STATE       WITH CUSTOMER_6
	REPLACE CUSTOMER->ZIP         WITH CUSTOMER_7
	REPLACE CUSTOMER->PHONE       WITH CUSTOMER_8
	REPLACE CUSTOMER->BALANCE     WITH CUSTOMER_9
	REPLACE CUSTOMER->CREDIT      WITH CUSTOME_10
	REPLACE CUSTOMER->SINCE       WITH CUSTOME_11
	REPLACE CUSTOMER->ACTIVE      WITH CUSTOME_12

	*******************************************************

*
*		The  Following  Routines are  Generic
*		And common to Multi-database programs
*

	*******************************************************

PROCEDURE TOP		&& Top of File

	@ 23,00 CLEAR
	@ 23,35 SAY "SEARCHING"
	GOTO TOP

	*******************************************************

PROCEDURE NEXT		&& Next Record

	IF RECCOUNT() = 0
		DO PAUSE WITH "DataBase is Empty"
		RETURN
	ENDIF
	
	@ 23,00 CLEAR
	@ 23,35 SAY "SEARCHING"
	IF EOF()
		SKIP -1
	ENDIF
	SKIP
	IF EOF()
		@ 24,00 CLEAR
		DO PAUSE WITH "Last Record  / Press Return"
		@ 24,00 CLEAR
		GOTO BOTTOM
	ENDIF

	*******************************************************

PROCEDURE BACK		&& Prior Record

	@ 23,00 CLEAR
	@ 23,35 SAY "SEARCHING"
	IF BOF()
		@ 24,00 CLEAR
		DO PAUSE WITH "First Record  / Press Return"
		@ 24,00 CLEAR
		GOTO TOP
	ELSE
		SKIP -1
	ENDIF

	*******************************************************

PROCEDURE LAST		&& Last Record in File

	@ 23,00 CLEAR
	@ 23,35 SAY "SEARCHING"
	GOTO BOTTOM

	*******************************************************

PROCEDURE MENU_BAR			&& Support Routine
PARAMETER MENU_OPTION , MENU_SEL

	@ 23,00 CLEAR
	MENU_LOCAL = " "
	DO WHILE .NOT. MENU_LOCAL$MENU_SEL
		MENU_LOCAL = " "
		@ 23,01 SAY MENU_OPTION  GET MENU_LOCAL PICTURE "!"
		READ
	ENDDO
	MENU_SEL = MENU_LOCAL

	*******************************************************

PROCEDURE PAUSE		&& Support Routine
PARAMETER MESSAGE

	IF LEN(MESSAGE) = 0
		 MESSAGE = "Press Enter to Continue"
	ENDIF
	STR_DUMMY = LEN(MESSAGE)
	STR_DUMMY = ((80 - (STR_DUMMY)) / 2)
	@ 24,00
	?? CHR(7)
	@ 24,00 CLEAR
	@ 23,79
	WAIT (SPACE(STR_DUMMY) + MESSAGE)
	@ 24,00 CLEAR

	*******************************************************

PROCEDURE CONFIRM		&& Support Routine
PARAMETER CON_MESSAGE

	IF LEN(CON_MESSAGE) = 0
		CON_MESSAGE = "Please Confirm "
	ENDIF
	STR_DUMMY = LEN(CON_MESSAGE)
	STR_DUMMY = ((80 - (STR_DUMMY)) / 2)
	@ 24,00
	?? CHR(7)
	@ 24,00 CLEAR
	@ 24,STR_DUMMY SAY CON_MESSAGE GET OK PICTURE "@L"
	READ

	*******************************************************

PROCEDURE SERVICE		&& Dos Service

	OK = .T.
	DO WHILE OK
		CLEAR
		M_COMMAND = SPACE(60)
		@ 0, 0 SAY "Simple Dos Service    Type EXIT to return"
		@ 2,1 GET M_COMMAND
		READ
		IF "EXIT"$(UPPER(M_COMMAND))
			OK = .F.
		ELSE
			! &M_COMMAND
		DO PAUSE WITH "Press Return to Continue "
		ENDIF
	ENDDO

	*******************************************************

PROCEDURE REPORTS		&& Report Module
PARAMETER REPORT_FRM

	IF .NOT. FILE (REPORT_FRM)
		DO PAUSE WITH "REPORT FILE " + REPORT_FRM + " NOT FOUND"
	ELSE
		SET CONSOLE OFF
		REPORT FORM &REPORT_FRM TO PRINT
		SET CONSOLE ON
	ENDIF

	*******************************************************

PROCEDURE LABELS		&& Labels Module
PARAMETER LABEL_LBL

	IF .NOT. FILE (LABEL_LBL)
		DO PAUSE WITH "LABEL FILE " + LABEL_LBL + " NOT FOUND"
	ELSE
		SET CONSOLE OFF
		LABEL FORM &LABEL_LBL SAMPLE TO PRINT
		SET CONSOLE ON
	ENDIF

	*******************************************************

PROCEDURE EXTN_NAME		&& External Name
PARAMETER UT_NAME

	@ 24,00 CLEAR
	@ 24,30 SAY "FILE NAME => " GET UT_NAME	PICTURE "!!!!!!!!!!!!"
	READ
	IF "" = TRIM(UT_NAME)
		UT_NAME = "NONAME"
	ENDIF


	*******************************************************

PROCEDURE SPARE		&& SPARE 
*
*
*

	*******************************************************


*		End of Talvenor program  CUSTOMER.PRG source code
